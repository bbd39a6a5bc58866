#include "streuwerk/physics/DemoShot.h"

#include "platform/numbers/Numbers.h"

#include <cmath>

namespace streuwerk {

using platform::Trunc;

namespace {

// A little more than 180⁴, so the angle may come out a hair below 0.
constexpr double kAngleRange = 1049800000.0;

}  // namespace

DemoShot drawDemoShot(platform::Random& random) {
    DemoShot shot;
    shot.random = random.real() * kAngleRange;
    shot.angle = 180.0 - std::sqrt(std::sqrt(shot.random));
    shot.azimuth = int16_t(random.below(360));
    return shot;
}

bool demoParticleEmitted(platform::Random& random, int activityLevel) {
    return random.below(uint32_t(activityLevel + 1)) == 1;
}

double demoSlope(double angleDegrees, int azimuthDegrees) {
    if (90 < azimuthDegrees && azimuthDegrees < 270)
        return -angleDegrees * 0.014;
    return 0.014 * angleDegrees;
}

QPoint demoTrackEnd(int centerX, int centerY, double slope, int trackLength, int flashY, int screenHeight) {
    // A screen without height gives no vertical shift (instead of 0/0).
    const int middle = screenHeight / 2;  // the middle row, in whole pixels
    const double shift = screenHeight == 0 ? 0.0 : double((flashY - middle) * 20) / screenHeight;
    const int x = int(Trunc(std::cos(slope) * trackLength + centerX));
    const int y = centerY + int(Trunc(std::sin(slope) * trackLength / 2 + shift));
    return QPoint(x, y);
}

}  // namespace streuwerk
