#pragma once

#include "platform/Canvas.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QPoint>
#include <QSize>

namespace streuwerk {

// What one tick did, for the pictures' words.
struct DemoTickEvents {
    bool emitted = false;       // a particle left the source
    bool flashLit = false;      // it lit a flash on the screen
    double angleDegrees = 0.0;  // its scattering angle
    bool ended = false;         // the display of the particle in flight ended
};

// Step 2 of the timer tick: at most one particle in flight, drawn by XOR as
// a red track on the set-up picture, with its flash on the scintillation
// picture. Reads and writes the animation variables of the state.
class DemoAnimation {
public:
    DemoAnimation(ScatteringState& state, platform::Canvas& setup, platform::Canvas& screen)
        : state_(state), setup_(setup), screen_(screen) {}

    // One tick. screenSize is the scintillation window's client size;
    // flashesRemain is the "remain" choice.
    DemoTickEvents tick(QSize screenSize, bool flashesRemain);
    // Draws the current particle's track; drawing it again erases it.
    void drawTrack(QSize screenSize);
    QPoint trackEnd(QSize screenSize) const;

    static constexpr platform::TColor kFlashColor = platform::clLime;
    static constexpr platform::TColor kRemainingDotColor = platform::clGray;

private:
    void endDisplay(QSize screenSize, bool flashesRemain);
    DemoTickEvents emitParticle(QSize screenSize);
    void setFlash(platform::TColor color);

    ScatteringState& state_;
    platform::Canvas& setup_;
    platform::Canvas& screen_;
};

}  // namespace streuwerk
