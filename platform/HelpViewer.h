#pragma once

#include <QString>
#include <QTextBrowser>

class QLineEdit;

namespace platform {

// The help window: shows the contents page of one of the programs' help
// files. The files ship inside the programs; a name is looked up without
// regard to case and extension ("Orbivis.HLP" shows the Orbivis help).
// Links between the help files are followed inside the window; a find
// field above the text searches the page shown (Ctrl+F, Enter for the next
// place, Shift+Enter for the one before, from the end back to the start).
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the contents page; false (and an error box) when the program
    // has no such help file.
    bool showContents(const QString& helpFile);
    QString currentFile() const { return currentFile_; }

    // Selects the next (or previous) place of `text` in the page shown,
    // going round at its end; false when the page does not hold it.
    bool findText(const QString& text, bool backward = false);
    QLineEdit* findField() const { return findField_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFindField();

    QString currentFile_;
    QLineEdit* findField_ = nullptr;
};

// The resource that holds a help file's contents page, or an empty text.
QString helpResource(const QString& helpFile);

// The application's help window, created on first use.
HelpViewer& helpViewer();

}  // namespace platform
