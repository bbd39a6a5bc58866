/*
 * Converts the index k (tens of degrees) and the angles of flashes into canvas pixels. Every
 * position is measured from the strip's centre (W div 2, H div 2) using radiusOf, so the circle,
 * the label and the tick for the same k line up.
 */
#include "streuwerk/physics/ScintillationScale.h"

#include "platform/numbers/Numbers.h"

#include <cmath>
#include <numbers>

namespace streuwerk {

using platform::Round;

CanvasBox ScintillationScale::circleBox(int k) const {
    const double r = radiusOf(k);
    return CanvasBox{int(Round(centerX() - r)), int(Round(centerY() - r)), int(Round(centerX() + r)),
                     int(Round(centerY() + r))};
}

QPoint ScintillationScale::labelCorner(int k) const {
    // The label sits 6 pixels left of the circle's right edge and H/6 below the middle, which is
    // under the ticks because they reach only H/12 below it.
    return QPoint(int(Round(centerX() + radiusOf(k))) - 6, height_ / 2 + height_ / 6);
}

int ScintillationScale::tickX(int k) const { return int(Round(centerX() + radiusOf(k))); }

QPoint ScintillationScale::flashPosition(double angleDegrees, int azimuthDegrees) const {
    // Example: for W = 720 and an angle of 90°, rho = 720·0.8·0.25 = 144 pixels, while the scale's
    // 90° mark lies at radiusOf(9) = 180.
    const double rho = width_ * (0.8 * angleDegrees / 360.0);
    const double azimuth = azimuthDegrees * std::numbers::pi / 180.0;
    return QPoint(width_ / 2 - int(Round(rho * std::cos(azimuth))), height_ / 2 + int(Round(rho * std::sin(azimuth))));
}

}  // namespace streuwerk
