/*
 * Checks the reset helpers of ScatteringState. resetToStartValues overwrites changed fields with
 * the start settings and empties the counts. clearCounts zeroes every bin of Counts, including the
 * negative indices. fillReferenceData fills the first eleven angle and count pairs and leaves the
 * rest zero.
 */
#include "streuwerk/physics/ScatteringState.h"

#include <gtest/gtest.h>
#include <cmath>

namespace streuwerk {
namespace {

TEST(ScatteringStateTest, StartValues) {
    ScatteringState state;
    // A few fields are changed first, so the test shows that the reset overwrites them and does
    // not just keep the construction defaults.
    state.ViewWidth = 400.0;
    state.SimStopped = false;
    state.Counts[5] = 9;
    state.resetToStartValues();
    EXPECT_DOUBLE_EQ(state.ViewWidth, 1600.0);
    EXPECT_DOUBLE_EQ(state.ImpactParameter, 100.0);
    EXPECT_DOUBLE_EQ(state.AlphaEnergy, 4.0);
    EXPECT_EQ(state.TrajectoryCharge, 79);
    EXPECT_EQ(state.SimCharge, 79);
    EXPECT_DOUBLE_EQ(state.MaxImpact, 4.4e-12);
    EXPECT_DOUBLE_EQ(state.SinOneDegree, std::sin(3.141592653589793 / 180.0));
    EXPECT_TRUE(state.SimStopped);
    EXPECT_FALSE(state.SpeedTested);
    EXPECT_EQ(state.ActivityLevel, 0);
    EXPECT_EQ(state.FirstAngle, 1);
    EXPECT_EQ(state.MarkerSourceRect.left, 1);
    EXPECT_EQ(state.MarkerSourceRect.bottom, 7);
    EXPECT_EQ(state.Counts[5], 0);
}

TEST(ScatteringStateTest, ClearingReachesEveryBin) {
    ScatteringState state;
    // Counts takes keys from -181 to 181. Each bin gets a distinct value k + 1000, so -181 holds
    // 819 and 181 holds 1181.
    for (int k = -181; k <= 181; ++k)
        state.Counts[k] = k + 1000;
    // Reading back both ends checks that the writes reached the extreme indices before anything is
    // cleared.
    EXPECT_EQ(state.Counts[-181], 819);
    EXPECT_EQ(state.Counts[181], 1181);
    state.clearCounts();
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state.Counts[k], 0) << k;
}

TEST(ScatteringStateTest, ReferenceDataPairsAnglesWithCounts) {
    ScatteringState state;
    state.fillReferenceData();
    EXPECT_DOUBLE_EQ(state.ReferenceAngles[0], 15.0);
    EXPECT_DOUBLE_EQ(state.ReferenceCounts[0], 132000.0);
    EXPECT_DOUBLE_EQ(state.ReferenceAngles[10], 150.0);
    EXPECT_DOUBLE_EQ(state.ReferenceCounts[10], 33.1);
    EXPECT_DOUBLE_EQ(state.ReferenceAngles[7], 105.0);
    EXPECT_DOUBLE_EQ(state.ReferenceCounts[7], 69.5);
    // Only indices 0 to 10 carry data, so slots 11 to 14 must stay zero.
    for (int j = 11; j < 15; ++j) {
        EXPECT_EQ(state.ReferenceAngles[j], 0.0);
        EXPECT_EQ(state.ReferenceCounts[j], 0.0);
    }
    // The measurements fall with the angle.
    for (int j = 1; j < 11; ++j)
        EXPECT_LT(state.ReferenceCounts[j], state.ReferenceCounts[j - 1]);
}

}  // namespace
}  // namespace streuwerk
