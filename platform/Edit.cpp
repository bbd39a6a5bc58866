/*
 * Edit's `changed` signal comes from typing (textEdited) or from assignText. Its `exited` signal
 * comes from watching focus changes across the whole application. exitPending_ holds an exit while
 * focus is away in another form, until focus returns. finishEditing fires the current or pending
 * exit on demand.
 */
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
    connect(this, &QLineEdit::textEdited, this, &Edit::changed);
    connect(qApp, &QApplication::focusChanged, this, &Edit::focusMoved);
}

void Edit::assignText(const QString& text) {
    if (text == QLineEdit::text())
        return;
    setText(text);
    emit changed();
}

void Edit::finishEditing() {
    if (!hasFocus() && !exitPending_)
        return;
    exitPending_ = false;
    emit exited();
}

void Edit::focusMoved(QWidget* from, QWidget* to) {
    // Focus returning to the field itself cancels a pending exit without emitting anything. Focus
    // going to null or to another form sets the exit as pending.
    if (from != this && !exitPending_)
        return;
    if (to == this) {
        exitPending_ = false;
        return;
    }
    if (to && owningForm(to) == owningForm(this)) {
        exitPending_ = false;
        emit exited();
        return;
    }
    exitPending_ = true;
}

}  // namespace platform
