#pragma once

#include <QPoint>
#include <QRect>

namespace orbivis {

// Outer bounds of the views for "All visible" on a screen `screenWidth`
// wide with `freeHeight` pixels between the panels: dots, colored and 3-D
// side by side in the upper two thirds, radial, spherical and formula in
// the lower third. The formula window keeps its size; only its place is
// given.
struct AllVisibleLayout {
    QRect dotIntensity;  // Form1
    QRect threeD;        // Form2
    QRect colored;       // Form3
    QRect radial;        // Form5
    QRect spherical;     // Form6
    QPoint formula;      // Form4
};

AllVisibleLayout allVisibleLayout(int screenWidth, int freeHeight);

}  // namespace orbivis
