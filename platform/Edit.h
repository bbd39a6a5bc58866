#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// Edit field with the old library's events: assigning a different text in
// code runs the change handler before setText returns, typing runs it on
// every edit, and the exit handler runs when the focus moves to another
// control of the application.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr, const QString& name = QString());

    void setText(const QString& text);

    std::function<void()> onChange;
    std::function<void()> onExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fireChange();
};

}  // namespace platform
