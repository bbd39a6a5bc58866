#pragma once

#include <QCheckBox>
namespace platform {

// Check box with the classic click event: `clickedOrAssigned` comes on a
// click and whenever code assigns a different checked state (assignChecked).
// QCheckBox::setChecked sets the state quietly.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr, const QString& name = QString());

    void assignChecked(bool checked);

signals:
    void clickedOrAssigned();
};

}  // namespace platform
