#include "orbivis/physics/RadialCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orbivis {
namespace {

WaveKernel state(int n, int l, int m = 0) { return WaveKernel{int16_t(n), int16_t(l), int16_t(m), 0.0, 0.0}; }

// The nodes of R(n,l) lie where the Laguerre polynomial of 2r/n vanishes:
// for 3s, L_2^1(x) = (x^2 - 6x + 6) / 2, so r = 1.5 (3 -+ sqrt 3).
TEST(RadialFeatures, NodesAreTheLaguerreRoots) {
    struct Case {
        int n, l;
        std::vector<double> nodes;
    };
    const Case cases[] = {
        {1, 0, {}},    {2, 0, {2.0}}, {2, 1, {}}, {3, 0, {1.5 * (3 - std::sqrt(3.0)), 1.5 * (3 + std::sqrt(3.0))}},
        {3, 1, {6.0}}, {20, 0, {}},  // only the count is checked below
    };
    for (const Case& c : cases) {
        const RadialFeatures features = radialFeatures(state(c.n, c.l), RadialCurve::RSquared);
        EXPECT_EQ(features.nodes.size(), size_t(c.n - c.l - 1)) << c.n << c.l;
        for (size_t k = 0; k < c.nodes.size() && k < features.nodes.size(); ++k)
            EXPECT_NEAR(features.nodes[k], c.nodes[k], 1e-6) << c.n << c.l << " node " << k;
    }
}

// r^2 R^2 of 1s is r^2 e^(-2r), largest at r = 1; R^2 of any s state is
// largest at the nucleus; r^2 R^2 of 2p peaks at r = 4.
TEST(RadialFeatures, MaximaOfTheCurveShown) {
    const RadialFeatures oneS = radialFeatures(state(1, 0), RadialCurve::r2RSquared);
    ASSERT_EQ(oneS.maxima.size(), 1u);
    EXPECT_NEAR(oneS.maxima[0], 1.0, 1e-3);
    const RadialFeatures threeS = radialFeatures(state(3, 0), RadialCurve::RSquared);
    ASSERT_EQ(threeS.maxima.size(), 3u);
    EXPECT_EQ(threeS.highestMaximum, 0.0);
    const RadialFeatures twoP = radialFeatures(state(2, 1), RadialCurve::r2RSquared);
    ASSERT_EQ(twoP.maxima.size(), 1u);
    EXPECT_NEAR(twoP.highestMaximum, 4.0, 1e-3);
}

TEST(RadialFeatures, TheDescriptionReadsTheNumbersInTheUnit) {
    const QString text = describeRadialPicture(state(3, 0), RadialCurve::RSquared, QStringLiteral("a0"));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Radial function, R squared of the state 3s (n = 3, l = 0) against r in a0.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nodes at r = 1.90 and 7.10 a0."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mean radius <r> = 13.50 a0."))) << text.toStdString();
    EXPECT_TRUE(describeRadialPicture(state(2, 1), RadialCurve::R, QStringLiteral("r0")).contains("No node."));
    EXPECT_TRUE(describeRadialPicture(state(4, 2), RadialCurve::r2RSquared, QStringLiteral("a0"))
                    .startsWith("Radial function, r squared R squared of the state 4d"));
    EXPECT_TRUE(describeRadialPicture(state(8, 7), RadialCurve::R, QStringLiteral("a0")).contains("state 8j"));
    EXPECT_TRUE(describeRadialPicture(state(20, 19), RadialCurve::R, QStringLiteral("a0")).contains("state 20x"));
    EXPECT_TRUE(describeRadialPicture(state(2, 2), RadialCurve::R, QStringLiteral("a0")).contains("not valid"));
}

}  // namespace
}  // namespace orbivis
