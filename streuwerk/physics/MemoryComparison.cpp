/*
 * Compares two stored runs to estimate how their nuclear charges relate. foldIntoMemory stores a
 * run with both beam sides added and n in element 0. compareMemories averages the per-angle ratios
 * of relative hit rates, and the text functions and judgeEstimate read the mean, with
 * impliedCharge turning it back into a charge. Call memoriesHoldData before compareMemories, which
 * divides by both n.
 */
#include "streuwerk/physics/MemoryComparison.h"

#include "platform/numbers/Numbers.h"

#include <cmath>

namespace streuwerk {

DataMemory foldIntoMemory(const BinCounts& counts, int32_t totalSimulated) {
    DataMemory memory{};
    for (int i = 0; i <= 179; ++i)
        memory[size_t(i)] = counts[-i] + counts[i];
    memory[0] = totalSimulated;
    return memory;
}

bool memoriesHoldData(const DataMemory& memory1, const DataMemory& memory2) {
    return memory1[0] != 0 && memory2[0] != 0;
}

MemoryComparison compareMemories(const DataMemory& memory1, const DataMemory& memory2) {
    MemoryComparison result;
    const double n1 = memory1[0];
    const double n2 = memory2[0];
    // 1° is left out: its bin lies too close to the beam.
    for (size_t i = 2; i <= 179; ++i) {
        if (memory1[i] > kWellFilledBin && memory2[i] > kWellFilledBin)
            result.ratios[size_t(result.count++)] = (memory1[i] / n1) / (memory2[i] / n2);
    }
    if (!result.hasResult())
        return result;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    for (int k = 0; k < result.count; ++k) {
        sum += result.ratios[size_t(k)];
        sumOfSquares += result.ratios[size_t(k)] * result.ratios[size_t(k)];
    }
    result.mean = sum / result.count;
    // Equal ratios can leave a rounding step below zero here.
    const double variance = (sumOfSquares - result.count * result.mean * result.mean) / (result.count - 1);
    result.spread = variance > 0.0 ? std::sqrt(variance) : 0.0;
    return result;
}

QString comparisonResultText(const MemoryComparison& comparison) {
    if (!comparison.hasResult())
        return QStringLiteral("?");
    return QStringLiteral("=") + platform::FixedText(comparison.mean, 4, 3) + QStringLiteral("±") +
           platform::FixedText(comparison.spread, 4, 3);
}

QString comparisonCountText(const MemoryComparison& comparison) {
    if (!comparison.hasResult())
        return QStringLiteral("zu wenig Datenmaterial");
    return QStringLiteral("Der Mittelwert wurde aus ") + platform::IntText(comparison.count) +
           QStringLiteral(" Werten berechnet");
}

int64_t impliedCharge(int guessMemory, double ratioMean, int32_t memory1Charge, int32_t memory2Charge) {
    // The negated test also rejects NaN.
    if (!(ratioMean > 0.0))
        return -1;
    const double root = std::sqrt(ratioMean);
    // The rate grows with Z², so the ratio is (Z1/Z2)². A mean of 1.44 with Z2 = 79 gives 1.2 × 79
    // = 94.8, rounded to 95.
    if (guessMemory == 1)
        return platform::Round(root * memory2Charge);
    if (guessMemory == 2)
        return platform::Round(memory1Charge / root);
    return -1;
}

Judgement judgeEstimate(int guessMemory, int estimate, double ratioMean, int32_t memory1Charge, int32_t memory2Charge) {
    Judgement judgement;
    judgement.memoryText = QStringLiteral("Die Kernladungszahl der zu Speicher ") + platform::IntText(guessMemory);
    judgement.trueCharge = guessMemory == 1 ? memory1Charge : memory2Charge;
    judgement.correct = estimate == judgement.trueCharge;
    // The hint appears only for a wrong estimate that equals what the data imply.
    judgement.showHint =
        !judgement.correct && impliedCharge(guessMemory, ratioMean, memory1Charge, memory2Charge) == estimate;
    return judgement;
}

}  // namespace streuwerk
