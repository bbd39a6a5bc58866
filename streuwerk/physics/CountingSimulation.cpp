#include "streuwerk/physics/CountingSimulation.h"

#include "platform/numbers/Numbers.h"
#include "platform/numbers/VectorState.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace streuwerk {

namespace {

constexpr double kTwiceEnergyEv = 8000000.0;  // twice the fixed 4 MeV, in eV
constexpr double kTwiceDegreesPerRadian = 114.591559;
constexpr double kRadiansPerDegree = 0.017453292;
constexpr double kSpeedTestImpact = 4.2e-12;  // m

}  // namespace

double CountingSimulation::coulombConstFor(int charge, const ScatteringState& state) {
    return (2.0 * charge) * state.ElemCharge / 4.0 / std::numbers::pi / state.Epsilon0;
}

double CountingSimulation::hitChance(int bin, int charge, const ScatteringState& state) {
    if (bin < 1 || bin > 179)
        return 0.0;
    // Angle θ belongs to b = a / tan(θ/2); the bin [k°, k+1°) to the b in
    // (b(k+1), b(k)], of which b is drawn uniformly from [0, MaxImpact) and
    // kept with the chance b/MaxImpact · sin 1° / sin k°.
    const double a = coulombConstFor(charge, state) / kTwiceEnergyEv;
    const double high = std::min(state.MaxImpact, a / std::tan(bin / kTwiceDegreesPerRadian));
    const double low = bin + 1 >= 180 ? 0.0 : a / std::tan((bin + 1) / kTwiceDegreesPerRadian);
    if (high <= low)
        return 0.0;
    const double sinOne = std::sin(std::numbers::pi / 180.0);  // as SinOneDegree
    return sinOne / std::sin(bin * kRadiansPerDegree) * (high * high - low * low) /
           (2.0 * state.MaxImpact * state.MaxImpact);
}

int64_t CountingSimulation::particlesUntilEnoughForComparison(int charge, const ScatteringState& state) {
    const double chance = hitChance(3, charge, state);
    return chance > 0.0 ? int64_t(std::ceil(1101.0 / chance)) : -1;
}

void CountingSimulation::simulateParticle(bool& reachedMaximum) {
    ScatteringState& s = state_;
    platform::Random& random = s.RandomGenerator;
    s.SampledB = random.real() * s.MaxImpact;
    if (s.SampledB != 0.0)
        s.SimAngle = std::atan((s.CoulombConst / kTwiceEnergyEv) / s.SampledB) * kTwiceDegreesPerRadian;
    else
        s.SimAngle = 180.0;
    int k = int(platform::Trunc(s.SimAngle));
    if (k != 0 && k != 180) {
        // Probability b/MaxImpact turns the uniform b into uniform target
        // area, sin(1°)/sin(k°) turns counts per degree into counts per
        // solid angle; the product never exceeds 1.
        const double u2 = random.real();
        if (u2 * (s.MaxImpact / s.SampledB) * std::sin(k * kRadiansPerDegree) < s.SinOneDegree) {
            const int side = 2 * random.below(2) - 1;
            k *= side;
            // The two sides of an angle together stay within 32 bits (a loaded
            // file may bring them close): a hit into a full pair is not counted.
            if (int64_t(s.Counts[-k]) + s.Counts[k] < std::numeric_limits<int32_t>::max()) {
                s.Counts[k] += 1;
                const int32_t bothSides = s.Counts[-k] + s.Counts[k];
                if (bothSides > s.MaxCount) {
                    s.MaxBin = int16_t(k);
                    s.MaxCount = bothSides;
                }
            }
        }
    }
    if (s.TotalSimulated < ScatteringState::kMaxSimulated) {
        s.TotalSimulated += 1;
    } else {
        s.SimStopped = true;
        reachedMaximum = true;
    }
}

bool CountingSimulation::runBatch(uint32_t seed) {
    platform::clearUpperVectorState();
    state_.RandomGenerator.setSeed(seed);
    bool reachedMaximum = false;
    for (int i = 0; i < state_.ParticlesPerTick; ++i)
        simulateParticle(reachedMaximum);
    return reachedMaximum;
}

QString CountingSimulation::batchStatusText(bool reachedMaximum) const {
    if (reachedMaximum)
        return QStringLiteral("State: 2000000000 simulated Alpha particles - Maximum reached!");
    const bool enough = state_.Counts[3] + state_.Counts[-3] > 1100;
    return QStringLiteral("State: ") + platform::IntText(state_.TotalSimulated) +
           QStringLiteral(" simulated Alpha particles ") +
           (enough ? QStringLiteral("- enough for comparison") : QStringLiteral("- not enough for comparison"));
}

QString CountingSimulation::pausedStatusText() const {
    return QStringLiteral("State: ") + platform::IntText(state_.TotalSimulated) +
           QStringLiteral(" simulierte Alpha-Teilchen - Simulation angehalten");
}

QString CountingSimulation::erasedStatusText() { return QStringLiteral("State: 0 simulierte Alpha-Teilchen"); }

void CountingSimulation::speedTestParticle() {
    ScatteringState& s = state_;
    const double b = s.RandomGenerator.real() * kSpeedTestImpact;
    const double angle = b != 0.0 ? std::atan((s.CoulombConst / kTwiceEnergyEv) / b) * 360.0 / std::numbers::pi : 180.0;
    const int k = int(platform::Round(angle));
    auto bothSides = [&s](int bin) { return int64_t(s.Counts[-bin]) + s.Counts[bin]; };
    if (-181 < angle && angle < 181 && bothSides(k) < std::numeric_limits<int32_t>::max())
        s.Counts[k] += 1;
    if (bothSides(k) > bothSides(s.MaxBin))
        s.MaxBin = int16_t(k);
}

void CountingSimulation::Zeittesten(const std::function<int64_t()>& elapsedMs) {
    ScatteringState& s = state_;
    s.clearCounts();
    s.MaxBin = 0;
    s.ChargeKnown = 1;
    int16_t count = 0;
    // Once the count sits at its cap the result cannot change any more.
    while (count < kSpeedTestCap && elapsedMs() < kSpeedTestMs) {
        speedTestParticle();
        ++count;
    }
    s.TotalSimulated = 0;
    s.SpeedTested = true;
    s.clearCounts();
    s.MaxBin = 0;
    s.ParticlesPerTick = int16_t(std::max<int64_t>(2, platform::Trunc(0.8 * count)));
}

void CountingSimulation::Zeittesten() {
    QElapsedTimer timer;
    timer.start();
    Zeittesten([&timer] { return timer.elapsed(); });
}

}  // namespace streuwerk
