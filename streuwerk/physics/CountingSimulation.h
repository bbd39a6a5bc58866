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

    // What a run is expected to give, from the sampling and acceptance
    // rules: the chance that one simulated particle is counted in the bin
    // k (1..179, both sides together) for the charge Z, and the number of
    // particles after which the status line is expected to say "enough for
    // comparison" (the two 3° bins together above 1100 hits).
    static double hitChance(int bin, int charge, const ScatteringState& state);
    static int64_t particlesUntilEnoughForComparison(int charge, const ScatteringState& state);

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
