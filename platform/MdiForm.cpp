/*
 * Hosts a form inside an MDI child window and sends caption, geometry and window state to its
 * QMdiSubWindow frame once attachTo has made one, or to the form itself before that. Painting
 * fills the dirty area with the form's colour and copies the matching part of the picture, or of
 * the print picture while beginPrint and endPrint bracket a print. A client size asked for while
 * minimised is held in sizeOnRestore_ and applied from showEvent after the frame has restored its
 * geometry. Picture changes within one event-loop pass are merged into one pictureChanged signal
 * and one accessibility event, and an event filter on the frame can turn a close into a minimise.
 */
#include "platform/MdiForm.h"

#include <QAccessible>

#include "platform/AccessibleForm.h"
#include "platform/Hints.h"
#include "platform/PictureInWords.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <exception>

namespace platform {

MdiForm::MdiForm(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // paintEvent fills every dirty rectangle before drawing, which is what lets Qt skip erasing
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pictures are explored with the keyboard (and their words read) once
    // their window is active; Tab keeps to the control panels.
    setFocusPolicy(Qt::ClickFocus);
    installAccessibleForms();
}

void MdiForm::announcePictureChanged() {
    // A second call before the queued lambda has run returns here, so many changes in one pass
    // give one announcement.
    if (announcementDue_)
        return;
    announcementDue_ = true;
    // A zero-delay single shot runs on the next pass of the event loop; with `this` as context it
    // is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before emitting, so a change made by a pictureChanged slot schedules
        // a fresh announcement instead of being lost.
        announcementDue_ = false;
        emit pictureChanged();
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

void MdiForm::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* describe = menu.addAction(QStringLiteral("&Describe picture..."));
    describe->setEnabled(!describePicture().isEmpty());
    // A menu opened from the keyboard has no useful pointer position, so it opens 8 pixels in from
    // the form's top-left corner.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(8, 8));
    if (menu.exec(at) == describe)
        showPictureInWords(this);
}

MdiForm::~MdiForm() = default;

void MdiForm::attachTo(QMdiArea* area) {
    // From here on, geometry and state calls go to frame_ instead of the form.
    frame_ = area->addSubWindow(this);
    frame_->setObjectName(objectName() + QStringLiteral("Frame"));
    frame_->setWindowTitle(caption_);
    // Closing the frame deletes it and the form inside it, unless the event filter turns the close
    // into a minimise.
    frame_->setAttribute(Qt::WA_DeleteOnClose);
    frame_->installEventFilter(this);
    connect(frame_, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        // Only leaving the minimised state calls openedFromIcon; going from normal to maximised or
        // back does not.
        if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            openedFromIcon();
    });
}

QString MdiForm::caption() const { return caption_; }

void MdiForm::setCaption(const QString& caption) {
    caption_ = caption;
    // Both titles hold the caption, so it shows whether or not the form has been attached yet.
    setWindowTitle(caption);
    if (frame_)
        frame_->setWindowTitle(caption);
}

QString MdiForm::hint() const { return hintOf(this); }

void MdiForm::setHint(const QString& hint) { platform::setHint(this, hint); }

void MdiForm::setClientSize(int width, int height) {
    // Negative sizes are clamped to zero.
    width = std::max(0, width);
    height = std::max(0, height);
    if (frame_ && frame_->isMinimized()) {
        // A minimised window shows only its icon: the size is given when it
        // opens again.
        sizeOnRestore_ = QSize(width, height);
        return;
    }
    sizeOnRestore_ = QSize();
    if (!frame_) {
        resize(width, height);
        return;
    }
    // Frame size minus form size is the border and title bar: a 410×330 frame around a 400×300
    // form gives 10×30, so asking for 200×100 resizes the frame to 210×130.
    const QSize border = frame_->size() - size();
    frame_->resize(border + QSize(width, height));
    if (size() != QSize(width, height))  // the frame had not been laid out yet
        resize(width, height);
}

int MdiForm::left() const { return frame_ ? frame_->x() : x(); }
int MdiForm::top() const { return frame_ ? frame_->y() : y(); }

void MdiForm::setPosition(int left, int top) {
    if (frame_)
        frame_->move(left, top);
    else
        move(left, top);
}

void MdiForm::setBounds(int left, int top, int width, int height) {
    if (frame_)
        frame_->setGeometry(left, top, width, height);
    else
        setGeometry(left, top, width, height);
}

WindowState MdiForm::windowState() const {
    // Once attached, the state is read from the frame, because the form inside it is never
    // minimised itself.
    const QWidget* window = frame_ ? static_cast<const QWidget*>(frame_) : this;
    if (window->isMinimized())
        return WindowState::Minimized;
    if (window->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

void MdiForm::setWindowState(WindowState state) {
    QWidget* window = frame_ ? static_cast<QWidget*>(frame_) : this;
    switch (state) {
        case WindowState::Normal: window->showNormal(); break;
        case WindowState::Minimized: window->showMinimized(); break;
        case WindowState::Maximized: window->showMaximized(); break;
    }
}

void MdiForm::setColor(QRgb color) {
    color_ = color;
    update();
}

void MdiForm::closeAndFree() {
    freeing_ = true;
    if (frame_)
        frame_->close();
    else
        deleteLater();
}

bool MdiForm::eventFilter(QObject* watched, QEvent* event) {
    // The close is swallowed only when close-minimises is on; closeAndFree sets freeing_ first so
    // that its own close goes through.
    if (watched == frame_ && event->type() == QEvent::Close && closeMinimizes_ && !freeing_) {
        event->ignore();
        frame_->showMinimized();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MdiForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, QColor::fromRgb(color_));
    // A print picture, while set, is shown instead of the screen picture.
    const QImage& shown = printPicture_.isNull() ? picture : printPicture_;
    if (shown.isNull())
        return;
    // A picture made at the screen's (or the print's) device pixels is
    // drawn at them.
    const qreal ratio = shown.devicePixelRatio();
    // At ratio 1 the dirty rectangle maps one to one; at ratio 2 a dirty 30×40 area at (10,20)
    // reads the 60×80 area at (20,40) of the image.
    if (ratio == 1.0)
        painter.drawImage(dirty.topLeft(), shown, dirty);
    else
        painter.drawImage(QRectF(dirty), shown,
                          QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio));
}

void MdiForm::drawAtScale(double scale, const std::function<void()>& draw) {
    // draw writes picture at the print scale, so the screen picture is copied first and put back
    // afterwards.
    const QImage shown = picture;
    printScale_ = scale;
    try {
        draw();
    } catch (const std::exception&) {
        // The print shows the screen's picture.
    }
    // Resetting to zero makes pictureScale return the screen's ratio again.
    printScale_ = 0.0;
    picture = shown;
    update();
}

void MdiForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!sizeOnRestore_.isValid())
        return;
    // The frame puts back its old geometry after showing the form, so the
    // size follows once that is done.
    QTimer::singleShot(0, this, [this] {
        // Checked again when it runs: a pending size cleared by a later setClientSize, or a window
        // that came back maximised, makes the call do nothing.
        if (!sizeOnRestore_.isValid() || windowState() != WindowState::Normal)
            return;
        const QSize size = sizeOnRestore_;
        setClientSize(size.width(), size.height());
    });
}

void MdiForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The FormResize hook runs before the resized signal, so listeners see the state the hook
    // left.
    FormResize();
    emit resized();
}

}  // namespace platform
