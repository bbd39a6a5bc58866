#pragma once

#include "streuwerk/physics/ScatteringState.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace streuwerk {

// The counting experiment: random impact parameters, the scattering
// formula's angle, acceptance by target area and solid angle, 1° bins on
// both sides of the beam.
class CountingSimulation {
public:
    explicit CountingSimulation(ScatteringState& state) : state_(state) {}

    // K = 2·Z·e/(4π·ε0) in V·m.
    static double coulombConstFor(int charge, const ScatteringState& state);

    // One batch of ParticlesPerTick particles from a freshly seeded generator.
    // Returns true when a particle found TotalSimulated at its maximum.
    bool runBatch(uint32_t seed);

    // The status line after a batch.
    QString batchStatusText(bool reachedMaximum) const;
    QString pausedStatusText() const;
    static QString erasedStatusText();

    // Counts particle computations for one second (cap kSpeedTestCap) and
    // sets ParticlesPerTick to 0.8 of that, at least 2. elapsedMs gives the
    // milliseconds since the test began.
    void Zeittesten(const std::function<int64_t()>& elapsedMs);
    // The same against the wall clock.
    void Zeittesten();

    static constexpr int16_t kSpeedTestCap = 32000;
    static constexpr int kSpeedTestMs = 1000;

private:
    void simulateParticle(bool& reachedMaximum);
    void speedTestParticle();

    ScatteringState& state_;
};

}  // namespace streuwerk
