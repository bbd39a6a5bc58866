#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// Edit field with the old library's events: assigning a different text in
// code runs the change handler before setText returns, typing runs it on
// every edit, and the exit handler runs when the focus moves to another
// control of the same window. Focus that goes to another child window or
// application does not count as leaving; the exit follows when the focus
// comes back to another control of this window.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr, const QString& name = QString());

    void setText(const QString& text);

    std::function<void()> onChange;
    std::function<void()> onExit;

    // Runs the exit handler now if the focus is in the field (or its exit is
    // pending), as leaving it would: for buttons that act on the window's
    // fields without taking the focus, such as a default button on Enter.
    void finishEditing();

private:
    void focusMoved(QWidget* from, QWidget* to);
    void fireChange();
    bool exitPending_ = false;
};

// The window a control belongs to: its MDI child window or its top-level
// window.
const QWidget* owningForm(const QWidget* widget);

}  // namespace platform
