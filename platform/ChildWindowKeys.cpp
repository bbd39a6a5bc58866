#include "platform/ChildWindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>
#include <functional>

namespace platform {

namespace {

void addKey(QMdiArea* area, const QKeySequence& keys, const std::function<void()>& act) {
    auto* shortcut = new QShortcut(keys, area->window());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, area, act);
}

// The frame that takes the keys: the active one, else the first one.
QMdiSubWindow* activeFrame(QMdiArea* area) {
    if (QMdiSubWindow* frame = area->activeSubWindow())
        return frame;
    const QList<QMdiSubWindow*> frames = area->subWindowList();
    return frames.isEmpty() ? nullptr : frames.first();
}

// Activates a child window and gives its client area the focus, so that a
// screen reader reads the picture's name and words and its keys work.
void focusFrame(QMdiSubWindow* frame) {
    if (!frame)
        return;
    frame->mdiArea()->setActiveSubWindow(frame);
    if (QWidget* client = frame->widget(); client && client->focusPolicy() != Qt::NoFocus)
        client->setFocus(Qt::TabFocusReason);
}

// The next (step 1) or previous (step -1) visible child window in creation
// order, from the active one.
void cycle(QMdiArea* area, int step) {
    QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::CreationOrder);
    frames.removeIf([](QMdiSubWindow* frame) { return frame->isHidden(); });
    if (frames.isEmpty())
        return;
    const auto count = frames.size();
    const auto here = frames.indexOf(area->activeSubWindow());
    const auto next = here < 0 ? (step > 0 ? 0 : count - 1) : (here + step + count) % count;
    focusFrame(frames[next]);
}

// The next control outside the area in the window's tab order (backwards
// for `next` false), or nullptr.
QWidget* controlBeyond(QMdiArea* area, bool next) {
    QWidget* widget = area;
    for (int guard = 0; guard < 1000; ++guard) {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget == area)
            return nullptr;
        const bool inArea = area->isAncestorOf(widget);
        if (!inArea && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

// Tab in a child window leads on to the controls beside the area: a child
// window holds no controls of its own to step through, and a minimised
// frame would otherwise keep the focus for ever.
class TabOutOfChildWindows : public QObject {
public:
    explicit TabOutOfChildWindows(QMdiArea* area) : QObject(area), area_(area) {}

    void watch(QMdiSubWindow* frame) {
        if (!frame)
            return;
        frame->installEventFilter(this);
        if (QWidget* client = frame->widget())
            client->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (!plain || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (QWidget* control = controlBeyond(area_, forward)) {
            control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        (void)watched;
        return false;
    }

private:
    QMdiArea* area_;
};

// When the focus is lost inside the area's window (its control hidden or
// freed, as a change of mode does), the active child window takes it, so
// that the keys go on working; else the first control.
void keepFocusIn(QMdiArea* area) {
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget* before, QWidget* now) {
        if (now || !before || before->window() != area->window())
            return;
        QTimer::singleShot(0, area, [area] {
            QWidget* window = area->window();
            if (QApplication::focusWidget() || !window->isActiveWindow())
                return;
            if (QMdiSubWindow* frame = area->activeSubWindow())
                focusFrame(frame);
            else if (QWidget* control = controlBeyond(area, true))
                control->setFocus(Qt::OtherFocusReason);
        });
    });
}

void withActiveFrame(QMdiArea* area, void (QWidget::*show)()) {
    if (QMdiSubWindow* frame = activeFrame(area)) {
        (frame->*show)();
        focusFrame(frame);
    }
}

}  // namespace

void addChildWindowKeys(QMdiArea* area) {
    keepFocusIn(area);
    auto* tabOut = new TabOutOfChildWindows(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, tabOut,
                     [tabOut](QMdiSubWindow* frame) { tabOut->watch(frame); });
    const auto next = [area] { cycle(area, 1); };
    const auto previous = [area] { cycle(area, -1); };
    addKey(area, QKeySequence(Qt::CTRL | Qt::Key_F6), next);
    addKey(area, QKeySequence(Qt::CTRL | Qt::Key_Tab), next);
    addKey(area, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), previous);
    addKey(area, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), previous);
    addKey(area, QKeySequence(Qt::CTRL | Qt::Key_F5), [area] { withActiveFrame(area, &QWidget::showNormal); });
    addKey(area, QKeySequence(Qt::CTRL | Qt::Key_F9), [area] { withActiveFrame(area, &QWidget::showMinimized); });
    addKey(area, QKeySequence(Qt::CTRL | Qt::Key_F10), [area] { withActiveFrame(area, &QWidget::showMaximized); });
}

}  // namespace platform
