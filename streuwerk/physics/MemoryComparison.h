#pragma once

#include "streuwerk/physics/ScatteringState.h"

#include <QString>
#include <array>
#include <cstdint>

namespace streuwerk {

// A data memory: [0] = n (particles simulated), [k] = hits at k° on both
// sides of the beam, k = 1..179.
using DataMemory = std::array<int32_t, 180>;

// Counts folded over both sides of the beam, with n in element 0.
DataMemory foldIntoMemory(const BinCounts& counts, int32_t totalSimulated);

// The result of comparing the relative hit rates of two memories.
struct MemoryComparison {
    int16_t count = 0;                 // angles that entered the average
    std::array<double, 178> ratios{};  // the first `count` entries hold the ratios, by angle
    double mean = 0.0;                 // 0 with fewer than two ratios
    double spread = 0.0;               // sample standard deviation; 0 with fewer than two ratios

    bool hasResult() const { return count >= 2; }
};

// More than this many hits at an angle in both memories let the angle enter.
inline constexpr int32_t kWellFilledBin = 1000;

// Both memories hold data (n > 0); the comparison refuses otherwise.
bool memoriesHoldData(const DataMemory& memory1, const DataMemory& memory2);

// Averages, over the angles 2°..179° with more than 1000 hits in both
// memories, (hits1/n1) / (hits2/n2). Both n must be positive.
MemoryComparison compareMemories(const DataMemory& memory1, const DataMemory& memory2);

// "=1.253±0.087", or "?" with fewer than two ratios.
QString comparisonResultText(const MemoryComparison& comparison);
// The sentence under the result: how many values were averaged.
QString comparisonCountText(const MemoryComparison& comparison);

// The charge of the guessed memory that the mean ratio implies when the hit
// rate grows with the square of the charge: √mean · Z2 for memory 1,
// Z1 / √mean for memory 2. No estimate (-1) without a mean.
int64_t impliedCharge(int guessMemory, double ratioMean, int32_t memory1Charge, int32_t memory2Charge);

// The verdict on the student's estimate of the guessed memory's charge.
struct Judgement {
    QString memoryText;  // "Die Kernladungszahl der zu Speicher 1"
    int32_t trueCharge = 0;
    bool correct = false;
    bool showHint = false;  // the estimate matches the data but not the truth
};

// Judges `estimate` for memory `guessMemory` (1 or 2).
Judgement judgeEstimate(int guessMemory, int estimate, double ratioMean, int32_t memory1Charge, int32_t memory2Charge);

}  // namespace streuwerk
