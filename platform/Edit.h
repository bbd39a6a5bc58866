#pragma once

#include <QLineEdit>
namespace platform {

// Edit field with the old library's events: assigning a different text in
// code (assignText) emits `changed` before it returns, typing emits it on
// every edit, and `exited` comes when the focus moves to another control of
// the same window. Focus that goes to another child window or application
// does not count as leaving; the exit follows when the focus comes back to
// another control of this window. QLineEdit::setText sets the text quietly.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr, const QString& name = QString());

    // Sets a different text and emits `changed`, as the classic assignment
    // runs the change handler; the same text changes nothing.
    void assignText(const QString& text);

    // Runs the exit handler now if the focus is in the field (or its exit is
    // pending), as leaving it would: for buttons that act on the window's
    // fields without taking the focus, such as a default button on Enter.
    void finishEditing();

signals:
    void changed();
    void exited();

private:
    void focusMoved(QWidget* from, QWidget* to);
    bool exitPending_ = false;
};

// The window a control belongs to: its MDI child window or its top-level
// window.
const QWidget* owningForm(const QWidget* widget);

}  // namespace platform
