#pragma once

#include "platform/numbers/Random.h"

#include <QPoint>
#include <cstdint>

namespace streuwerk {

// The random part of one emitted demo particle.
struct DemoShot {
    double random = 0.0;  // u × 1049800000, u uniform in [0, 1)
    double angle = 0.0;   // 180 − ⁴√random, degrees
    int16_t azimuth = 0;  // degrees, 0..359
};

// Draws a particle's angle and then its azimuth.
DemoShot drawDemoShot(platform::Random& random);
// A particle leaves the source with probability 1/(activityLevel + 1).
bool demoParticleEmitted(platform::Random& random, int activityLevel);
// The drawn deflection: about 0.8 of the angle (0.014 per degree), upward
// for azimuths between 90° and 270° (exclusive), downward otherwise.
double demoSlope(double angleDegrees, int azimuthDegrees);
// End of the outgoing track from the foil (cx, cy): trackLength pixels
// along the slope, flattened to half its height by the perspective and
// shifted by up to ±10 pixels after the flash's height on the screen.
QPoint demoTrackEnd(int centerX, int centerY, double slope, int trackLength, int flashY, int screenHeight);

}  // namespace streuwerk
