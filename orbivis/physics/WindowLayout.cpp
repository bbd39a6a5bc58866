/*
 * Splits the screen into thirds: the dot, colored and 3-D views take equal columns of the upper
 * two thirds, each 5 pixels short, and the radial, spherical and formula windows share the lower
 * third.
 */
#include "orbivis/physics/WindowLayout.h"

namespace orbivis {

AllVisibleLayout allVisibleLayout(int W, int H) {
    AllVisibleLayout layout;
    const int upperWidth = W / 3 - 5;
    const int upperHeight = (H / 3) * 2 - 5;
    const int lowerTop = (H / 3) * 2;
    layout.dotIntensity = QRect(0, 0, upperWidth, upperHeight);
    layout.threeD = QRect((2 * W) / 3, 0, upperWidth, upperHeight);
    layout.radial = QRect(0, lowerTop, (2 * W) / 5, H / 3);
    // Square: its width is its resulting height.
    layout.spherical = QRect((2 * W) / 5 + 10, lowerTop, H / 3, H / 3);
    layout.colored = QRect(W / 3, 0, upperWidth, upperHeight);
    layout.formula = QPoint((2 * W) / 3, lowerTop);
    return layout;
}

}  // namespace orbivis
