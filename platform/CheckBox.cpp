/*
 * Makes user clicks and code-made state changes raise one signal, clickedOrAssigned.
 */
#include "platform/CheckBox.h"

#include <QSignalBlocker>

namespace platform {

CheckBox::CheckBox(const QString& caption, QWidget* parent, const QString& name) : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, &CheckBox::clickedOrAssigned);
}

void CheckBox::assignChecked(bool checked) {
    if (checked == isChecked())
        return;
    {
        // The blocker silences the toolkit's own change signals, so listeners hear only
        // clickedOrAssigned.
        const QSignalBlocker blocker(this);
        setChecked(checked);
    }
    emit clickedOrAssigned();
}

}  // namespace platform
