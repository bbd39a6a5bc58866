#include "platform/Edit.h"

#include <QFocusEvent>

namespace platform {

Edit::Edit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, [this] { fireChange(); });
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

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another application or opening a menu is no exit.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (onExit)
        onExit();
}

}  // namespace platform
