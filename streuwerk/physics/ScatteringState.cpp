/*
 * Supplies the shared state's start values: the reference measurements, a reset that keeps the
 * random generator running, the single lazily built instance and the clock-based seed.
 */
#include "streuwerk/physics/ScatteringState.h"

#include <QTime>
#include <cmath>
#include <numbers>

namespace streuwerk {

namespace {

// Historical measurements: angle in degrees and relative counts.
constexpr std::array<double, 15> kReferenceAngles{15, 22.5, 30, 37.5, 45, 60, 75, 105, 120, 135, 150, 0, 0, 0, 0};
constexpr std::array<double, 15> kReferenceCounts{132000, 27300, 7800, 3300, 1435, 477, 211, 69.5,
                                                  51.9,   43.0,  33.1, 0,    0,    0,   0};

}  // namespace

void ScatteringState::fillReferenceData() {
    ReferenceAngles = kReferenceAngles;
    ReferenceCounts = kReferenceCounts;
}

void ScatteringState::resetToStartValues() {
    // The generator is copied out and back so that a reset does not restart the random sequence.
    const platform::Random generator = RandomGenerator;
    *this = ScatteringState{};
    RandomGenerator = generator;
    // Its default is 0.0, so the value is computed after each reset.
    SinOneDegree = std::sin(std::numbers::pi / 180.0);
}

ScatteringState& scatteringState() {
    // Built on the first call.
    static ScatteringState state;
    return state;
}

// Ranges from 0 to 86,399,999.
uint32_t timeOfDaySeed() { return uint32_t(QTime::currentTime().msecsSinceStartOfDay()); }

}  // namespace streuwerk
