/*
 * Tests how GraphScale turns bin counts into a logarithmic plot: the number of decades, the pixel
 * heights of values and grid lines, and the 1/sin⁴ curve anchored at the first angle plus 0.4°.
 * With too few hits it falls back to a fixed ten-decade scale and a fixed curve.
 */
#include "streuwerk/physics/GraphScale.h"

#include <gtest/gtest.h>
#include <cmath>

namespace streuwerk {
namespace {

TEST(GraphScaleTest, EmptyCaseHasTenDecadesAndTheFixedCurve) {
    BinCounts counts;
    counts[1] = 1;  // one hit on the positive side is not yet data
    counts[-1] = 5000;
    const GraphScale scale(counts, 1, 1, 530);
    // The 5000 hits on the −1 side don't make up for the single hit on the +1 side, so the scale
    // takes its empty case.
    EXPECT_FALSE(scale.hasData());
    EXPECT_EQ(scale.decades(), 10);
    // 194850000 · sin⁴(0.5°)
    EXPECT_NEAR(scale.curveConstant(), 1.1300, 0.0005);
    EXPECT_EQ(scale.plotHeight(), 500);
    EXPECT_EQ(scale.halfDecade(), 25);
    EXPECT_EQ(scale.gridHeight(0), 475);
    EXPECT_EQ(scale.gridHeight(10), -25);
    // The curve would pass through 194850000 at the first angle.
    EXPECT_NEAR(scale.curveAt(1.0), GraphScale::kEmptyCaseTop, 1.0);
}

TEST(GraphScaleTest, DecadesFollowTheTwoSidedCountAtMaxBin) {
    const struct {
        int32_t positive;
        int32_t negative;
        int decades;
    } cases[] = {{2, 0, 2}, {5, 4, 2}, {500, 499, 4}, {500, 500, 4}, {600, 500, 5}, {60000, 50000, 7}};
    // The cases fit truncating lg(total − 0.01) and adding 2: 999 and 1000 both give 4, while 1100
    // gives 5.
    for (const auto& c : cases) {
        BinCounts counts;
        counts[4] = c.positive;
        counts[-4] = c.negative;
        const GraphScale scale(counts, 4, 1, 300);
        EXPECT_TRUE(scale.hasData());
        EXPECT_EQ(scale.decades(), c.decades) << c.positive << "+" << c.negative;
    }
}

TEST(GraphScaleTest, DataCurvePassesThroughTheTotalNearTheFirstAngle) {
    BinCounts counts;
    counts[2] = 40000;
    counts[-2] = 39000;
    const GraphScale scale(counts, 2, 1, 700);
    // With max bin 2 and first angle 1, the curve is anchored at 1.4° to the two-sided 40000 +
    // 39000 hits.
    EXPECT_NEAR(scale.curveAt(1.4), 79000.0, 1e-6);
    EXPECT_EQ(scale.heightOf(scale.curveAt(1.4)), scale.heightOf(79000.0));
    // Grid lines sit where their values are.
    for (int i = 0; i <= scale.decades(); ++i)
        EXPECT_NEAR(scale.gridHeight(i), scale.heightOf(std::pow(10.0, i)), 1) << i;
    // Bars truncate where the curve rounds.
    EXPECT_LE(std::abs(scale.barTop(79000.0) - scale.heightOf(79000.0)), 1);
    EXPECT_EQ(scale.heightOf(1.0), scale.plotHeight() - scale.halfDecade());
}

TEST(GraphScaleTest, ReferenceScalePutsTheFirstMeasurementOnTheCurve) {
    BinCounts counts;
    // Empty counts keep the scale in its empty case. The reference scale still maps a measured
    // count onto the curve at 15°, whose value is the curve constant over sin⁴(7.5°).
    const GraphScale scale(counts, 1, 1, 400);
    const double s = scale.referenceScale(132000.0);
    EXPECT_NEAR(s * 132000.0, scale.curveAt(15.0), 1e-9);
    EXPECT_NEAR(s, scale.curveConstant() / (std::pow(sinDegrees(7.5), 4) * 132000.0), 1e-12);
}

}  // namespace
}  // namespace streuwerk
