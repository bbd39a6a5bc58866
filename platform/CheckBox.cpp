#include "platform/CheckBox.h"

#include <QSignalBlocker>

namespace platform {

CheckBox::CheckBox(const QString& caption, QWidget* parent, const QString& name) : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CheckBox::setChecked(bool checked) {
    if (checked == isChecked())
        return;
    {
        const QSignalBlocker blocker(this);
        QCheckBox::setChecked(checked);
    }
    if (onClick)
        onClick();
}

}  // namespace platform
