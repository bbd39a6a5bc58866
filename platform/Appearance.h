#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"

class QWidget;

namespace platform {

// Font and text colour of a control.
void applyFont(QWidget* widget, const Font& font);
// Background colour of a control, painted by the control itself.
void applyBackground(QWidget* widget, TColor color);
// Position and size in the parent's client coordinates.
void place(QWidget* widget, int left, int top, int width, int height);

}  // namespace platform
