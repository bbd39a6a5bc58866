/*
 * Sets the accessible names and descriptions that screen readers announce, and names a spin button
 * and its two halves after the value they step.
 */
#include "platform/ScreenReader.h"

#include "platform/SpinButton.h"

#include <QToolButton>
#include <QWidget>

namespace platform {

void nameForScreenReader(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    // An empty description leaves any description set earlier in place.
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void describeForScreenReader(QWidget* control, const QString& description) {
    control->setAccessibleDescription(description);
}

void nameSpinButtonFor(SpinButton* spin, const QString& value) {
    nameForScreenReader(spin, value + QStringLiteral(" up or down"));
    nameForScreenReader(spin->upButton(), QStringLiteral("Increase ") + value);
    nameForScreenReader(spin->downButton(), QStringLiteral("Decrease ") + value);
}

}  // namespace platform
