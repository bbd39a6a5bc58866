/*
 * Tests the comparison of two stored measurements. Folding merges both sides of the beam into a
 * memory whose slot 0 holds the particle count n. compareMemories forms per-angle ratios of
 * relative rates, then their mean and sample spread, and the text helpers format the outcome.
 * judgeEstimate then checks a guessed hidden charge against the true charge and against the value
 * the ratio mean implies.
 */
#include "streuwerk/physics/MemoryComparison.h"

#include <gtest/gtest.h>

namespace streuwerk {
namespace {

// A memory with n particles and the given hits at the given angles.
DataMemory memoryOf(int32_t n, std::initializer_list<std::pair<int, int32_t>> hits) {
    // Slot 0 is n and each other index is an angle in degrees, so every angle not listed stays 0.
    DataMemory memory{};
    memory[0] = n;
    for (const auto& [angle, count] : hits)
        memory[size_t(angle)] = count;
    return memory;
}

TEST(MemoryComparisonTest, FoldingAddsBothSidesAndPutsNFirst) {
    BinCounts counts;
    counts[-5] = 3;
    counts[5] = 4;
    counts[-179] = 10;
    counts[0] = 7;     // the beam's own bin is overwritten by n
    counts[180] = 99;  // beyond the memory
    counts[-180] = 99;
    // Slot k gets counts[k] + counts[−k] for k from 1 to 179. The ±180 bins are left out, and slot
    // 0 takes n instead of the beam bin.
    const DataMemory memory = foldIntoMemory(counts, 25000);
    EXPECT_EQ(memory[0], 25000);
    EXPECT_EQ(memory[5], 7);
    EXPECT_EQ(memory[179], 10);
    EXPECT_EQ(memory[4], 0);
}

TEST(MemoryComparisonTest, TheSameDataInBothMemoriesGiveOneWithoutSpread) {
    DataMemory memory{};
    memory[0] = 3000000;
    // 3000000 / angle² exceeds 1000 up to 54° (2916 gives 1028, while 55° gives 991). 1° is never
    // used, which leaves 53 angles.
    for (size_t angle = 1; angle <= 179; ++angle)
        memory[angle] = int32_t(3000000 / (angle * angle));  // well filled up to 54°
    const MemoryComparison comparison = compareMemories(memory, memory);
    EXPECT_EQ(comparison.count, 53);  // 2° .. 54°
    for (int k = 0; k < comparison.count; ++k)
        EXPECT_EQ(comparison.ratios[size_t(k)], 1.0);
    EXPECT_EQ(comparison.mean, 1.0);
    EXPECT_EQ(comparison.spread, 0.0);
    EXPECT_EQ(comparisonResultText(comparison), QStringLiteral("=1.000±0.000"));
    EXPECT_EQ(comparisonCountText(comparison), QStringLiteral("Der Mittelwert wurde aus 53 Werten berechnet"));
}

TEST(MemoryComparisonTest, MeanAndSampleSpreadOfTheRelativeRates) {
    // Relative rates 0.2, 0.3, 0.4 against 0.1 each: ratios 2, 3, 4.
    const DataMemory first = memoryOf(10000, {{2, 2000}, {3, 3000}, {4, 4000}});
    const DataMemory second = memoryOf(20000, {{2, 2000}, {3, 2000}, {4, 2000}});
    // Each ratio is the first relative rate over the second, e.g. (2000/10000)/(2000/20000) = 2.
    const MemoryComparison comparison = compareMemories(first, second);
    ASSERT_EQ(comparison.count, 3);
    EXPECT_DOUBLE_EQ(comparison.ratios[0], 2.0);
    EXPECT_DOUBLE_EQ(comparison.ratios[1], 3.0);
    EXPECT_DOUBLE_EQ(comparison.ratios[2], 4.0);
    EXPECT_DOUBLE_EQ(comparison.mean, 3.0);
    // Sample spread: deviations −1, 0 and 1 give √(2/(3−1)) = 1.
    EXPECT_DOUBLE_EQ(comparison.spread, 1.0);
    EXPECT_EQ(comparisonResultText(comparison), QStringLiteral("=3.000±1.000"));
    EXPECT_EQ(comparisonCountText(comparison), QStringLiteral("Der Mittelwert wurde aus 3 Werten berechnet"));
}

TEST(MemoryComparisonTest, EqualRatiosThatAreNotExactNumbersKeepADefinedSpread) {
    // Rounding can put the sum of squares a hair below count · mean².
    bool belowZeroSeen = false;
    // Seven values of n1 give ratios of 100003/n1 that aren't exact in binary, which is what lets
    // the rounding show up.
    for (int32_t n1 = 300000; n1 < 300000 + 7 * 4999; n1 += 4999) {
        DataMemory first{};
        DataMemory second{};
        first[0] = n1;
        second[0] = 100003;
        for (size_t angle = 2; angle <= 40; ++angle)
            first[angle] = second[angle] = 2000 + int32_t(angle);
        const MemoryComparison comparison = compareMemories(first, second);
        double sum = 0.0;
        double squares = 0.0;
        for (int k = 0; k < comparison.count; ++k) {
            sum += comparison.ratios[size_t(k)];
            squares += comparison.ratios[size_t(k)] * comparison.ratios[size_t(k)];
        }
        // Recomputes the variance numerator as sum of squares minus count·mean², to see whether a
        // case actually goes negative.
        belowZeroSeen |= squares - comparison.count * (sum / comparison.count) * (sum / comparison.count) < 0.0;
        // Despite that negative numerator the spread must come out as a number ≥ 0, not the NaN a
        // square root of a negative would give.
        EXPECT_GE(comparison.spread, 0.0) << n1;  // never NaN
        EXPECT_LT(comparison.spread, 1e-6) << n1;
        EXPECT_TRUE(comparisonResultText(comparison).endsWith(QStringLiteral("±0.000"))) << n1;
    }
    // Guards the test itself: without a negative case the check above would prove nothing.
    EXPECT_TRUE(belowZeroSeen) << "no case reaches below zero; choose other numbers";
}

TEST(MemoryComparisonTest, OnlyAnglesFromTwoDegreesWithMoreThanThousandHitsInBothEnter) {
    const DataMemory first = memoryOf(100000, {{1, 50000}, {2, 1000}, {3, 1001}, {4, 5000}, {5, 4000}, {6, 1001}});
    const DataMemory second = memoryOf(100000, {{1, 50000}, {2, 5000}, {3, 1001}, {4, 1000}, {5, 2000}, {6, 1001}});
    // An angle enters only when both memories hold more than 1000 there, so the 1001s enter and
    // the 1000s don't. At 5° the ratio is 4000/2000 = 2.
    const MemoryComparison comparison = compareMemories(first, second);
    ASSERT_EQ(comparison.count, 3);  // 3°, 5°, 6°; 1° is left out, 2° and 4° hold only 1000 on one side
    EXPECT_DOUBLE_EQ(comparison.ratios[0], 1.0);
    EXPECT_DOUBLE_EQ(comparison.ratios[1], 2.0);
    EXPECT_DOUBLE_EQ(comparison.ratios[2], 1.0);
}

TEST(MemoryComparisonTest, FewerThanTwoRatiosGiveNoResult) {
    // The first memory holds no hits at all; the second shares only 10° with the other side, which
    // gives one ratio.
    for (const DataMemory& sparse : {memoryOf(500, {}), memoryOf(500000, {{10, 2000}})}) {
        const MemoryComparison comparison = compareMemories(sparse, memoryOf(500000, {{10, 3000}}));
        // Below two ratios there is no sample spread, so mean and spread stay 0 and the texts
        // report too little data.
        EXPECT_FALSE(comparison.hasResult());
        EXPECT_EQ(comparison.mean, 0.0);
        EXPECT_EQ(comparison.spread, 0.0);
        EXPECT_EQ(comparisonResultText(comparison), QStringLiteral("?"));
        EXPECT_EQ(comparisonCountText(comparison), QStringLiteral("zu wenig Datenmaterial"));
    }
}

TEST(MemoryComparisonTest, ResultTextPadsToFourCharactersWithThreeDecimals) {
    MemoryComparison comparison;
    comparison.count = 2;
    comparison.mean = 12.3456;
    comparison.spread = 0.0874;
    // Both values round to three decimals: 12.3456 → 12.346 and 0.0874 → 0.087.
    EXPECT_EQ(comparisonResultText(comparison), QStringLiteral("=12.346±0.087"));
}

TEST(MemoryComparisonTest, AMemoryWithoutParticlesHoldsNoData) {
    const DataMemory full = memoryOf(10, {});
    const DataMemory empty = memoryOf(0, {{5, 100}});
    // In these cases only n decides: n = 10 without hits holds data, while n = 0 with 100 hits
    // doesn't, and either side being empty fails.
    EXPECT_TRUE(memoriesHoldData(full, full));
    EXPECT_FALSE(memoriesHoldData(empty, full));
    EXPECT_FALSE(memoriesHoldData(full, empty));
}

// One row of judgeEstimate's inputs (which memory's charge is guessed, the estimate, the ratio
// mean and both charges) and its expected outcome.
struct JudgementCase {
    int guessMemory;
    int estimate;
    double ratioMean;
    int32_t memory1Charge;
    int32_t memory2Charge;
    bool correct;
    bool showHint;
    int32_t trueCharge;
};

TEST(MemoryComparisonTest, JudgesTheEstimateAndHintsWhenItMatchesTheDataOnly) {
    const JudgementCase cases[] = {
        // Memory 1 hidden: the data imply √0.25 · 80 = 40.
        {1, 45, 0.25, 45, 80, true, false, 45},
        {1, 40, 0.25, 45, 80, false, true, 45},
        {1, 41, 0.25, 45, 80, false, false, 45},
        // Memory 2 hidden: 79 / √4 = 39.5 rounds to the even 40.
        {2, 40, 4.0, 79, 42, false, true, 42},
        {2, 39, 4.0, 79, 42, false, false, 42},
        {2, 42, 4.0, 79, 42, true, false, 42},
        // No mean (fewer than two ratios): no estimate, so no hint and no division by zero.
        {2, 0, 0.0, 79, 42, false, false, 42},
        {1, 0, 0.0, 79, 42, false, false, 79},
    };
    for (const JudgementCase& c : cases) {
        const Judgement judgement =
            judgeEstimate(c.guessMemory, c.estimate, c.ratioMean, c.memory1Charge, c.memory2Charge);
        SCOPED_TRACE(testing::Message() << "memory " << c.guessMemory << ", estimate " << c.estimate);
        EXPECT_EQ(judgement.correct, c.correct);
        EXPECT_EQ(judgement.showHint, c.showHint);
        // The true charge is always that of the memory being guessed, whatever the estimate.
        EXPECT_EQ(judgement.trueCharge, c.trueCharge);
        EXPECT_EQ(judgement.memoryText, QStringLiteral("Die Kernladungszahl der zu Speicher %1").arg(c.guessMemory));
    }
}

}  // namespace
}  // namespace streuwerk
