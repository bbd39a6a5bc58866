#pragma once

#include "streuwerk/physics/CanvasBox.h"

#include <QPoint>

namespace streuwerk {

// The scale of the scintillation strip: W/360 pixels per degree with 0° at
// the centre column W div 2. Circles of equal scattering angle every 20°,
// ticks every 10° between them; k counts tens of degrees, -17..17.
class ScintillationScale {
public:
    ScintillationScale(int width, int height) : width_(width), height_(height) {}

    int centerX() const { return width_ / 2; }
    int centerY() const { return height_ / 2; }

    // Radius in pixels of 10·k degrees (negative left of the centre).
    double radiusOf(int k) const { return width_ * k / 36.0; }
    // Box of the circle of 10·k degrees, even k.
    CanvasBox circleBox(int k) const;
    // Top-left corner of the label "10·k°", even k.
    QPoint labelCorner(int k) const;
    // Column of the tick of 10·k degrees, odd k; it runs from tickTop()
    // to tickBottom() (end left out).
    int tickX(int k) const;
    int tickTop() const { return height_ / 2 - height_ / 12; }
    int tickBottom() const { return height_ / 2 + height_ / 12; }

    // Where a particle scattered by angleDegrees lands at the azimuth
    // (degrees, 0..359): 0.8 of the scale's radius for that angle, 0° of
    // azimuth to the left of the centre, 90° below it.
    QPoint flashPosition(double angleDegrees, int azimuthDegrees) const;

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace streuwerk
