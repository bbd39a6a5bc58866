#pragma once

#include "platform/numbers/DataTable.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

enum class WindowState { Normal, Minimized, Maximized };

// Client area of an MDI child window. It shows its picture (drawn
// elsewhere, once) and reports resizes; caption, position, client size and
// window state go through the frame around it.
class MdiForm : public QWidget {
    Q_OBJECT
public:
    explicit MdiForm(const QString& name, QWidget* parent = nullptr);
    ~MdiForm() override;

    // Puts the form into a child window of `area`.
    void attachTo(QMdiArea* area);
    QMdiSubWindow* frame() const { return frame_; }

    QString caption() const;
    void setCaption(const QString& caption);
    QString hint() const;
    void setHint(const QString& hint);

    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    // While the window is minimised the size is kept and given when it
    // opens again.
    void setClientSize(int width, int height);
    void setClientWidth(int width) { setClientSize(width, clientHeight()); }
    void setClientHeight(int height) { setClientSize(clientWidth(), height); }

    // Position and outer size of the frame within the MDI area.
    int left() const;
    int top() const;
    void setPosition(int left, int top);
    void setBounds(int left, int top, int width, int height);

    WindowState windowState() const;
    void setWindowState(WindowState state);

    // The picture the form shows at its top-left corner; the rest of the
    // client area shows the form's colour.
    QImage picture;
    void setColor(QRgb color);

    // Closes the child window and frees the form.
    void closeAndFree();

    // For windows the program keeps using for their whole life: the frame's
    // close button (and Ctrl+F4) minimises the window instead of freeing it.
    // closeAndFree still frees it.
    void setCloseMinimizes(bool minimizes) { closeMinimizes_ = minimizes; }
    // The picture in words, for a screen reader: what the form's accessible
    // description says. Made only when asked for, so drawing costs nothing
    // more while no assistive tool listens. Empty: no text alternative.
    virtual QString describePicture() const { return QString(); }
    // The picture's numbers as rows a screen reader steps through one by one
    // (a table in words: angle, hits, the curve's value). Assistive tools see
    // them as the form's list items; empty when the words say it all.
    virtual QStringList describePictureRows() const { return QStringList(); }
    // The numbers behind the picture, for "Save data as..." and "Copy
    // data"; hasDataTable says cheaply whether there are any now.
    virtual bool hasDataTable() const { return false; }
    virtual DataTable dataTable() const { return DataTable(); }
    // Tells assistive tools that the picture, and so its words, changed.
    // Changes within one pass of the event loop (one timer tick of a running
    // simulation) make one announcement; none while no assistive tool listens.
    void announcePictureChanged();
    bool closeMinimizes() const { return closeMinimizes_; }

    // While a print draws the form at `scale` device pixels to a unit, the
    // form shows its picture drawn again at that scale where it can
    // (pictureAtScale), its own picture enlarged otherwise; endPrint() goes
    // back to its own picture.
    void beginPrint(double scale) { printPicture_ = pictureAtScale(scale); }
    void endPrint() { printPicture_ = QImage(); }

signals:
    void resized();
    // The picture in words changed (once per pass of the event loop).
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Offers "Describe picture..." (right button, the menu key, Shift+F10).
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Runs after every change of the client size.
    virtual void FormResize() {}
    // Runs when the window is opened from its icon (minimised before).
    virtual void openedFromIcon() {}
    // The picture drawn again at `scale` device pixels to a unit, as it is
    // now but finer; a null image where the form cannot draw it so. The
    // form's own picture stays as it is.
    virtual QImage pictureAtScale(double /*scale*/) { return QImage(); }
    // Device pixels to a window unit for the pictures the form makes: the
    // screen's, or a print's while drawAtScale runs.
    double pictureScale() const { return printScale_ > 0.0 ? printScale_ : devicePixelRatioF(); }
    // For pictureAtScale: runs `draw` with pictureScale() at `scale`; the
    // form's picture is put back and shown afterwards. A drawing that fails
    // leaves the print to show the screen's picture.
    void drawAtScale(double scale, const std::function<void()>& draw);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* frame_ = nullptr;
    QString caption_;
    QSize sizeOnRestore_;  // client size asked for while minimised
    QRgb color_ = 0xFFFFFFFF;
    bool closeMinimizes_ = false;
    bool freeing_ = false;
    bool announcementDue_ = false;
    QImage printPicture_;      // shown instead of the picture while printing
    double printScale_ = 0.0;  // while drawAtScale runs
};

}  // namespace platform
