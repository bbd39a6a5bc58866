#pragma once

#include <QString>

class QWidget;

namespace platform {

class SpinButton;

// What a screen reader says for a control: its name (what the value is or
// what the control does) and, where useful, a description (range, effect).
// The visible caption stays as it is.
void nameForScreenReader(QWidget* control, const QString& name, const QString& description = QString());

// A description only, for a control whose caption already names it (a
// button whose text changes between Start and Stop keeps saying which).
void describeForScreenReader(QWidget* control, const QString& description);

// Names a spin button's two halves after the value they step, e.g.
// "Increase n" and "Decrease n".
void nameSpinButtonFor(SpinButton* spin, const QString& value);

}  // namespace platform
