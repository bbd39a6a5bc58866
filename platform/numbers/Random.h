#pragma once

#include <cstdint>

namespace platform {

// The 32-bit linear congruential generator both programs draw from:
// x := x * kMultiplier + kIncrement (mod 2^32).
class Random {
public:
    static constexpr uint32_t kMultiplier = 134775813u;
    static constexpr uint32_t kIncrement = 1u;

    explicit Random(uint32_t seed = 0) : state_(seed) {}

    void setSeed(uint32_t seed) { state_ = seed; }
    uint32_t seed() const { return state_; }

    uint32_t step() {
        state_ = state_ * kMultiplier + kIncrement;
        return state_;
    }

    // Uniform in [0, 1): ((x + 2^31) mod 2^32) / 2^32 taken after the step.
    double real() {
        const uint32_t shifted = step() + 0x80000000u;
        return double(shifted) / 4294967296.0;
    }

    // Uniform integer in [0, range), range at most 65535: (x * range) div 2^32.
    int32_t below(uint32_t range) {
        const uint64_t product = uint64_t(step()) * range;
        return int32_t(product >> 32);
    }

    // The state after `steps` further steps from `state`, by squaring the
    // affine map x -> a x + c (for threads that start in the middle of a
    // sequence).
    static constexpr uint32_t stateAfter(uint32_t state, uint64_t steps) {
        uint32_t multiplier = kMultiplier, increment = kIncrement;
        uint32_t totalMultiplier = 1u, totalIncrement = 0u;
        while (steps > 0) {
            if (steps & 1u) {
                totalMultiplier = totalMultiplier * multiplier;
                totalIncrement = totalIncrement * multiplier + increment;
            }
            increment = increment * (multiplier + 1u);
            multiplier = multiplier * multiplier;
            steps >>= 1;
        }
        return totalMultiplier * state + totalIncrement;
    }

private:
    uint32_t state_ = 0;
};

}  // namespace platform
