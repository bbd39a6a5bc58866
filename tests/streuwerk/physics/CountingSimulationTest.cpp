/*
 * Tests the counting simulation, which scatters alpha particles into folded angle bins of
 * ScatteringState::Counts, with the sign of the index giving the side. The fixture resets the
 * state, sets the Coulomb constant for gold (charge 79) and a batch of 25600 particles.
 * binProbability recomputes each bin's expected share from the sampling and acceptance rule, so
 * the counts can be checked by statistics. The tests cover the hit chance and the run length for a
 * comparison, counts near the 32-bit limit, a chi-square fit, side symmetry, the largest bin, the
 * stop at the maximum, reproducibility per seed, status texts, and the speed test that sets the
 * batch size.
 */
#include "streuwerk/physics/CountingSimulation.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace streuwerk {
namespace {

class CountingSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.resetToStartValues();
        state.CoulombConst = CountingSimulation::coulombConstFor(79, state);
        state.ParticlesPerTick = 25600;
        state.SimStopped = false;
    }

    // Batches seeded like the timer's, about one second apart.
    void runBatches(int batches) {
        for (int i = 0; i < batches; ++i)
            simulation.runBatch(uint32_t(36000000 + 1000 * i));
    }

    // Probability that one particle lands in the folded bin k: uniform b in
    // [0, MaxImpact), accepted with sin(1°)·b / (MaxImpact·sin k°).
    double binProbability(int k) const {
        // Scaled so that the impact parameter for scattering angle θ is b = c·cot(θ/2); 114.591559
        // is 360/π, so k/114.591559 is half of k degrees in radians.
        const double c = state.CoulombConst / 8000000.0;
        const double bHigh = std::min(state.MaxImpact, c / std::tan(k / 114.591559));
        // Bin k holds angles from k to k+1 degrees, that is, b from bLow (at k+1) up to bHigh (at
        // k), capped by MaxImpact. At k = 179 the upper angle is 180 degrees, where the cotangent
        // is zero, so bLow is set to 0 directly.
        const double bLow = k + 1 >= 180 ? 0.0 : c / std::tan((k + 1) / 114.591559);
        // When even bLow reaches MaxImpact, no sampled b can land in the bin.
        if (bHigh <= bLow)
            return 0.0;
        // Integrating the uniform density 1/MaxImpact times the acceptance sin1°·b/(MaxImpact·sin
        // k°) over [bLow, bHigh] gives sin1°·(bHigh² − bLow²)/(2·MaxImpact²·sin k°); 0.017453292
        // is π/180.
        return state.SinOneDegree / (2.0 * state.MaxImpact * state.MaxImpact * std::sin(k * 0.017453292)) *
               (bHigh * bHigh - bLow * bLow);
    }

    ScatteringState state;
    CountingSimulation simulation{state};
};

// The expectation the help's run lengths come from is the one the counts
// above are checked against, for every charge the panel offers.
TEST_F(CountingSimulationTest, ExpectedHitChanceIsThatOfTheSamplingRules) {
    for (int charge : {39, 40, 53, 79, 89, 100}) {
        state.CoulombConst = CountingSimulation::coulombConstFor(charge, state);
        for (int k : {1, 2, 3, 8, 45, 179})
            EXPECT_NEAR(CountingSimulation::hitChance(k, charge, state), binProbability(k),
                        1e-9 * binProbability(k) + 1e-15)
                << charge << " " << k;
        // The run length aims at more than 1100 expected hits in bin 3 over both sides. n must
        // pass 1100, while one particle fewer may reach at most 1101.
        const double perParticle = binProbability(3);
        const int64_t n = CountingSimulation::particlesUntilEnoughForComparison(charge, state);
        EXPECT_GT(double(n) * perParticle, 1100.0) << charge;
        EXPECT_LE(double(n - 1) * perParticle, 1101.0) << charge;
    }
    // Angles 0 and 180 have no bin, so their chance is exactly zero.
    EXPECT_EQ(CountingSimulation::hitChance(0, 79, state), 0.0);
    EXPECT_EQ(CountingSimulation::hitChance(180, 79, state), 0.0);
}

TEST_F(CountingSimulationTest, CoulombConstantForGold) {
    // 2·79·e/(4π·ε0) = 158 · 1.43998e-9 V·m
    EXPECT_NEAR(state.CoulombConst, 2.27517e-7, 1e-11);
}

TEST_F(CountingSimulationTest, AnglesNearlyFullFromALoadedFileNeverOverflow) {
    // A data file may bring both sides of an angle up to the 32-bit limit.
    for (int k = 1; k <= 20; ++k) {
        // 1073741823 is 2^30 − 1, so each pair starts at 2^31 − 2, one below the int32 maximum.
        // The pair at 1 degree must stop exactly at the maximum instead of wrapping to negative.
        state.Counts[k] = 1073741823;
        state.Counts[-k] = 1073741823;
    }
    runBatches(4);
    for (int k = 1; k <= 179; ++k) {
        EXPECT_GE(state.Counts[k], 0) << k;
        EXPECT_GE(state.Counts[-k], 0) << k;
        EXPECT_LE(int64_t(state.Counts[k]) + state.Counts[-k], std::numeric_limits<int32_t>::max()) << k;
    }
    EXPECT_EQ(int64_t(state.Counts[1]) + state.Counts[-1], std::numeric_limits<int32_t>::max())
        << "the pair filled up to the limit";
    EXPECT_EQ(state.TotalSimulated, 4 * 25600) << "every particle still counts as simulated";
}

TEST_F(CountingSimulationTest, CountsMatchSamplingAndAcceptanceRules) {
    runBatches(120);
    const double n = state.TotalSimulated;
    ASSERT_EQ(state.TotalSimulated, 120 * 25600);

    // Chi-square over the folded bins, the sparse tail merged into one group.
    double chiSquare = 0.0;
    // Bins are pooled until their expected count reaches 10, so each term of the chi-square is
    // well approximated. The last group is closed at 179 whatever its size.
    int groups = 0;
    double pendingExpected = 0.0;
    double pendingObserved = 0.0;
    for (int k = 1; k <= 179; ++k) {
        pendingExpected += n * binProbability(k);
        pendingObserved += state.Counts[k] + state.Counts[-k];
        if (pendingExpected >= 10.0 || k == 179) {
            chiSquare += (pendingObserved - pendingExpected) * (pendingObserved - pendingExpected) / pendingExpected;
            ++groups;
            pendingExpected = pendingObserved = 0.0;
        }
    }
    ASSERT_GT(groups, 25);
    // The bound is the mean of a chi-square with dof degrees of freedom plus 4.5 standard
    // deviations, its variance being 2·dof.
    const double dof = groups - 1;
    // Far beyond the 99.9 % quantile would mean a wrong rule, not bad luck.
    EXPECT_LT(chiSquare, dof + 4.5 * std::sqrt(2.0 * dof)) << "groups " << groups;

    // The first bins are dominated by the small-angle peak: pin one value.
    const double expectedAtOne = n * binProbability(1);
    // Five Poisson standard deviations around the expected count at 1 degree.
    EXPECT_NEAR(state.Counts[1] + state.Counts[-1], expectedAtOne, 5.0 * std::sqrt(expectedAtOne));
}

TEST_F(CountingSimulationTest, BothSidesShareEvenlyAndEdgeBinsStayEmpty) {
    runBatches(60);
    double positive = 0.0;
    double negative = 0.0;
    for (int k = 1; k <= 179; ++k) {
        positive += state.Counts[k];
        negative += state.Counts[-k];
    }
    const double total = positive + negative;
    ASSERT_GT(total, 10000.0);
    // With each side equally likely, the difference of the two sides has a standard deviation of
    // √total; four of them are allowed.
    EXPECT_LT(std::fabs(positive - negative), 4.0 * std::sqrt(total));
    // The bins outside 1..179 on either side never receive counts.
    for (int k : {0, 180, -180, 181, -181})
        EXPECT_EQ(state.Counts[k], 0) << k;
}

TEST_F(CountingSimulationTest, MaxBinTracksTheLargestTwoSidedSum) {
    runBatches(10);
    int32_t largest = 0;
    for (int k = 1; k <= 179; ++k)
        largest = std::max(largest, state.Counts[k] + state.Counts[-k]);
    EXPECT_EQ(state.MaxCount, largest);
    EXPECT_EQ(state.Counts[state.MaxBin] + state.Counts[-state.MaxBin], largest);
}

TEST_F(CountingSimulationTest, TotalGrowsByOneBatchAndStopsAtTheMaximum) {
    state.ParticlesPerTick = 250;
    EXPECT_FALSE(simulation.runBatch(1));
    EXPECT_EQ(state.TotalSimulated, 250);
    EXPECT_FALSE(simulation.runBatch(2));
    EXPECT_EQ(state.TotalSimulated, 500);

    // Reaching the maximum exactly does not stop yet ...
    state.TotalSimulated = ScatteringState::kMaxSimulated - 250;
    EXPECT_FALSE(simulation.runBatch(3));
    EXPECT_EQ(state.TotalSimulated, ScatteringState::kMaxSimulated);
    EXPECT_FALSE(state.SimStopped);
    // ... the first particle that finds it there does.
    EXPECT_TRUE(simulation.runBatch(4));
    EXPECT_EQ(state.TotalSimulated, ScatteringState::kMaxSimulated);
    EXPECT_TRUE(state.SimStopped);
    EXPECT_EQ(simulation.batchStatusText(true),
              QStringLiteral("State: 2000000000 simulated Alpha particles - Maximum reached!"));

    // Past the maximum the particles of a batch are still counted.
    state.SimStopped = false;
    state.ParticlesPerTick = 25600;
    int64_t before = 0;
    for (int k = -179; k <= 179; ++k)
        before += state.Counts[k];
    EXPECT_TRUE(simulation.runBatch(5));
    int64_t after = 0;
    for (int k = -179; k <= 179; ++k)
        after += state.Counts[k];
    EXPECT_GT(after, before);
    EXPECT_EQ(state.TotalSimulated, ScatteringState::kMaxSimulated);
}

TEST_F(CountingSimulationTest, SameSeedGivesTheSameBatch) {
    state.ParticlesPerTick = 5000;
    simulation.runBatch(777);
    const BinCounts first = state.Counts;
    // The counts are cleared so that the second run with the same seed starts from zero and must
    // reproduce the first bin by bin.
    state.clearCounts();
    simulation.runBatch(777);
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state.Counts[k], first[k]) << k;
}

TEST_F(CountingSimulationTest, StatusTexts) {
    // Bin 3 over both sides is compared with 1100: 600 + 500 = 1100 is not enough, and 601 would
    // be... 600 + 501 = 1101 is enough.
    state.TotalSimulated = 1234567;
    state.Counts[3] = 600;
    state.Counts[-3] = 500;
    EXPECT_EQ(simulation.batchStatusText(false),
              QStringLiteral("State: 1234567 simulated Alpha particles - not enough for comparison"));
    state.Counts[-3] = 501;
    EXPECT_EQ(simulation.batchStatusText(false),
              QStringLiteral("State: 1234567 simulated Alpha particles - enough for comparison"));
    EXPECT_EQ(simulation.pausedStatusText(),
              QStringLiteral("State: 1234567 simulierte Alpha-Teilchen - Simulation angehalten"));
    EXPECT_EQ(CountingSimulation::erasedStatusText(), QStringLiteral("State: 0 simulierte Alpha-Teilchen"));
}

TEST_F(CountingSimulationTest, SpeedTestSetsTheBatchSizeFromTheClock) {
    const struct {
        const char* name;
        int millisecondsPerCall;  // how far the clock moves per look
        int expectedBatch;
    } cases[] = {
        {"clock never moves: capped", 0, 25600},
        {"one millisecond per particle", 1, 800},
        {"a whole second at once", 1000, 2},
    };
    for (const auto& c : cases) {
        state.resetToStartValues();
        state.CoulombConst = CountingSimulation::coulombConstFor(79, state);
        // The state is left dirty (a total, a largest bin and a count at −181) to show that the
        // speed test clears all of it and marks the charge as known.
        state.TotalSimulated = 55;
        state.MaxBin = 7;
        state.Counts[-181] = 3;
        // Each call moves the fake clock by one step. It starts one step below zero, so the first
        // reading is 0. A clock that never moves gives the cap of 25600, 1 ms per reading gives
        // 800 and 1000 ms gives 2.
        int64_t now = -c.millisecondsPerCall;
        simulation.Zeittesten([&] { return now += c.millisecondsPerCall; });
        EXPECT_EQ(state.ParticlesPerTick, c.expectedBatch) << c.name;
        EXPECT_TRUE(state.SpeedTested) << c.name;
        EXPECT_EQ(state.ChargeKnown, 1) << c.name;
        EXPECT_EQ(state.TotalSimulated, 0) << c.name;
        EXPECT_EQ(state.MaxBin, 0) << c.name;
        for (int k = -181; k <= 181; ++k)
            ASSERT_EQ(state.Counts[k], 0) << c.name << " bin " << k;
    }
}

}  // namespace
}  // namespace streuwerk
