#pragma once

#include <QCheckBox>
#include <functional>

namespace platform {

// Check box whose click handler runs on a click and whenever code sets a
// different checked state.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr, const QString& name = QString());

    void setChecked(bool checked);

    std::function<void()> onClick;
};

}  // namespace platform
