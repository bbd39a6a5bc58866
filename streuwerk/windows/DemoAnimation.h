#pragma once

#include "platform/Canvas.h"
#include "platform/numbers/Random.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QPoint>
#include <QSize>

namespace streuwerk {

// The random part of one emitted demo particle.
struct DemoShot {
    double random = 0.0;   // u × 1049800000, u uniform in [0, 1)
    double angle = 0.0;    // 180 − ⁴√random, degrees
    int16_t azimuth = 0;   // degrees, 0..359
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

// Step 2 of the timer tick: at most one particle in flight, drawn by XOR as
// a red track on the set-up picture, with its flash on the scintillation
// picture. Reads and writes the animation variables of the state.
class DemoAnimation {
public:
    DemoAnimation(ScatteringState& state, platform::Canvas& setup, platform::Canvas& screen)
        : state_(state), setup_(setup), screen_(screen) {}

    // One tick. screenSize is the scintillation window's client size;
    // flashesRemain is the "remain" choice.
    void tick(QSize screenSize, bool flashesRemain);
    // Draws the current particle's track; drawing it again erases it.
    void drawTrack(QSize screenSize);
    QPoint trackEnd(QSize screenSize) const;

    static constexpr platform::TColor kFlashColor = platform::clLime;
    static constexpr platform::TColor kRemainingDotColor = platform::clGray;

private:
    void endDisplay(QSize screenSize, bool flashesRemain);
    void emitParticle(QSize screenSize);
    void setFlash(platform::TColor color);

    ScatteringState& state_;
    platform::Canvas& setup_;
    platform::Canvas& screen_;
};

}  // namespace streuwerk
