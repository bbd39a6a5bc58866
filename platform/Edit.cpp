#include "platform/Edit.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace platform {

const QWidget* owningForm(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow())
            return w;
    }
    return nullptr;
}

Edit::Edit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, [this] { fireChange(); });
    connect(qApp, &QApplication::focusChanged, this, &Edit::focusMoved);
}

void Edit::setText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    fireChange();
}

void Edit::fireChange() {
    if (onChange)
        onChange();
}

void Edit::finishEditing() {
    if (!hasFocus() && !exitPending_)
        return;
    exitPending_ = false;
    if (onExit)
        onExit();
}

void Edit::focusMoved(QWidget* from, QWidget* to) {
    if (from != this && !exitPending_)
        return;
    if (to == this) {
        exitPending_ = false;
        return;
    }
    if (to && owningForm(to) == owningForm(this)) {
        exitPending_ = false;
        if (onExit)
            onExit();
        return;
    }
    exitPending_ = true;
}

}  // namespace platform
