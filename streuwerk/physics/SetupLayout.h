#pragma once

#include <QRect>

namespace streuwerk {

// Geometry of the set-up picture for a client area of W x H: the foil at
// the centre (cx, cy) = (W div 2, H div 2) and the screen's radius
// R = min(cx, cy) - 10, which is negative in a tiny window.
struct SetupLayout {
    SetupLayout(int width, int height);

    int width = 0;
    int height = 0;
    int centerX = 0;
    int centerY = 0;
    int screenRadius = 0;

    // Places of the shapes on the picture (left, top, width, height).
    QRect sourceShape() const { return QRect(1, centerY - 5, 20, 10); }
    QRect foilShape() const { return QRect(centerX - 5, centerY - 5, 10, 10); }
    QRect apertureShape() const { return QRect(30, centerY - 20, 18, 37); }
    QRect screenShape() const;
};

}  // namespace streuwerk
