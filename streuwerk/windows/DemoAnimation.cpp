/*
 * Animates the demonstration with at most one particle in flight at a time. Each tick either
 * advances the particle in flight, ending its display once FlightTicks passes ActivityLevel, or
 * asks demoParticleEmitted whether to emit a new one. Emitting draws a shot, stores its angle,
 * azimuth and flash position in the shared ScatteringState, lights the flash on the screen canvas
 * and draws the track in XOR mode. Ending draws the same track again, which erases it, and then
 * leaves a gray dot or blacks out the flash. drawTrack reads DemoAngle, TrackLength and FlashY, so
 * these must not change between the two drawings.
 */
#include "streuwerk/windows/DemoAnimation.h"

#include "streuwerk/physics/DemoShot.h"
#include "streuwerk/physics/ScintillationScale.h"

namespace streuwerk {

QPoint DemoAnimation::trackEnd(QSize screenSize) const {
    return demoTrackEnd(state_.SetupCenterX, state_.SetupCenterY, state_.DemoAngle, state_.TrackLength, state_.FlashY,
                        screenSize.height());
}

void DemoAnimation::drawTrack(QSize screenSize) {
    using namespace platform;
    // XOR is what lets a second, identical call restore the pixels the first one changed.
    setup_.pen = Pen{clRed, state_.PenWidth, PenStyle::Solid, PenMode::Xor};
    const int cx = state_.SetupCenterX, cy = state_.SetupCenterY;
    // The three strokes meeting at (21, cy) and the segment from x = 38 are redrawn on every call,
    // so they are XORed on and off together with the track.
    setup_.moveTo(21, cy);
    setup_.lineTo(29, cy);
    setup_.moveTo(21, cy);
    setup_.lineTo(29, cy + 6);
    setup_.moveTo(21, cy);
    setup_.lineTo(29, cy - 6);
    setup_.moveTo(38, cy);
    setup_.lineTo(cx, cy);
    const QPoint end = trackEnd(screenSize);
    // Continues from (cx, cy), where the previous lineTo left the pen.
    setup_.lineTo(end.x(), end.y());
}

void DemoAnimation::setFlash(platform::TColor color) {
    const int x = state_.FlashX, y = state_.FlashY;
    screen_.setPixel(x, y, color);
    screen_.setPixel(x + 1, y, color);
    screen_.setPixel(x + 1, y + 1, color);
    screen_.setPixel(x, y + 1, color);
}

void DemoAnimation::endDisplay(QSize screenSize, bool flashesRemain) {
    using namespace platform;
    drawTrack(screenSize);
    // Zero means nothing is in flight, so the next tick may emit a new particle.
    state_.FlightTicks = 0;
    // Returns the setup canvas to plain black copy drawing for whatever draws there next.
    setup_.pen.mode = PenMode::Copy;
    setup_.pen.color = clBlack;
    setup_.brush.color = clBlack;
    // TrackLength equals ScreenRadius only for a particle whose flash was lit in emitParticle, so
    // a particle that missed the screen leaves no mark.
    if (state_.TrackLength != state_.ScreenRadius)
        return;
    if (flashesRemain) {
        const QPoint end = trackEnd(screenSize);
        setup_.setPixel(end.x(), end.y(), kRemainingDotColor);
    } else {
        setFlash(clBlack);
    }
}

DemoTickEvents DemoAnimation::emitParticle(QSize screenSize) {
    // Starts the flight count that tick increments.
    state_.FlightTicks = 1;
    const DemoShot shot = drawDemoShot(state_.RandomGenerator);
    state_.DemoRandom = shot.random;
    state_.DemoAngle = shot.angle;
    state_.FlashAzimuth = shot.azimuth;
    const QPoint flash =
        ScintillationScale(screenSize.width(), screenSize.height()).flashPosition(shot.angle, shot.azimuth);
    state_.FlashX = int16_t(flash.x());
    state_.FlashY = int16_t(flash.y());
    // From here DemoAngle holds demoSlope's value, which trackEnd reads; the raw angle stored
    // above was needed only for flashPosition.
    state_.DemoAngle = demoSlope(shot.angle, shot.azimuth);
    DemoTickEvents events;
    events.emitted = true;
    events.angleDegrees = shot.angle;
    // The bounds are inclusive: FlashY from 0 up to and including the height counts as a hit.
    events.flashLit = 0 <= state_.FlashY && state_.FlashY <= screenSize.height();
    if (events.flashLit) {
        setFlash(kFlashColor);
        state_.TrackLength = state_.ScreenRadius;
    } else {
        // A miss gets a track four times as long, e.g. a radius of 100 gives 400.
        state_.TrackLength = int16_t(4 * state_.ScreenRadius);
    }
    drawTrack(screenSize);
    return events;
}

DemoTickEvents DemoAnimation::tick(QSize screenSize, bool flashesRemain) {
    DemoTickEvents events;
    if (state_.FlightTicks != 0) {
        ++state_.FlightTicks;
        // With ActivityLevel 6, emission sets FlightTicks to 1 and the display ends on the tick
        // that raises it to 7, six ticks later.
        if (state_.FlightTicks > state_.ActivityLevel) {
            endDisplay(screenSize, flashesRemain);
            events.ended = true;
        }
    } else if (demoParticleEmitted(state_.RandomGenerator, state_.ActivityLevel)) {
        // Reached only when nothing is in flight; the emission's events replace the empty ones, so
        // ended stays false.
        events = emitParticle(screenSize);
    }
    return events;
}

}  // namespace streuwerk
