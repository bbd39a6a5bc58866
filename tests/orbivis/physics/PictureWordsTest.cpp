/*
 * Tests the functions that turn a state into readable text. angularFeatures gives the zeros and
 * peaks of the angular factor, as theta in degrees, and tells whether the z axis is nodal. The
 * describe functions build sentences for the spherical diagram, the plane pictures, the coloured
 * picture and the written-out formula. The expected numbers come from closed-form hydrogen
 * functions, rounded the way the text prints them.
 */
#include "orbivis/physics/PictureWords.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbivis {
namespace {

WaveKernel state(int n, int l, int m = 0) { return WaveKernel{int16_t(n), int16_t(l), int16_t(m), 0.0, 0.0}; }

// Converts to degrees, the unit that angularFeatures and the texts use for theta.
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The angular factor's zeros and peaks from the Legendre functions written
// out: P_2 = (3c^2 - 1)/2 vanishes at c = +-1/sqrt 3, P_3 = (5c^3 - 3c)/2 at
// c = 0 and +-sqrt(3/5), P_2^1 ~ sin cos peaks at 45 degrees.
TEST(AngularFeatures, ZerosAndPeaksOfTheLegendreFactor) {
    struct Case {
        int l, m;
        std::vector<double> zeros, strongest;
        bool zAxis;
    };
    // cone2 is about 54.7 degrees and cone3 about 39.2 degrees; the zeros at 180 minus these
    // angles mirror them below the xy plane.
    const double cone2 = degrees(std::acos(1.0 / std::sqrt(3.0)));
    const double cone3 = degrees(std::acos(std::sqrt(0.6)));
    // Zeros and peaks are listed in ascending theta. Every m other than 0 carries a factor sin^|m|
    // theta, so the z axis is nodal. With m = 0 the peaks sit at the poles.
    const Case cases[] = {
        {1, 0, {90.0}, {0.0, 180.0}, false},
        {1, -1, {}, {90.0}, true},
        {2, 0, {cone2, 180.0 - cone2}, {0.0, 180.0}, false},
        {2, 1, {90.0}, {45.0, 135.0}, true},
        {2, -2, {}, {90.0}, true},
        {3, 0, {cone3, 90.0, 180.0 - cone3}, {0.0, 180.0}, false},
    };
    for (const Case& c : cases) {
        const AngularFeatures features = angularFeatures(c.l, c.m);
        // Every case above has l of at least 1; only l = 0, checked at the end, is isotropic.
        EXPECT_FALSE(features.isotropic);
        EXPECT_EQ(features.zAxisIsNodal, c.zAxis) << c.l << c.m;
        ASSERT_EQ(features.zeros.size(), c.zeros.size()) << c.l << c.m;
        for (size_t k = 0; k < c.zeros.size(); ++k)
            EXPECT_NEAR(features.zeros[k], c.zeros[k], 0.01) << c.l << c.m << " zero " << k;
        ASSERT_EQ(features.strongest.size(), c.strongest.size()) << c.l << c.m;
        for (size_t k = 0; k < c.strongest.size(); ++k)
            EXPECT_NEAR(features.strongest[k], c.strongest[k], 0.01) << c.l << c.m << " peak " << k;
    }
    EXPECT_TRUE(angularFeatures(0, 0).isotropic);
}

TEST(PictureWords, SphericalDiagramNamesItsLobesAndNodes) {
    const QString dxz = describeSphericalPicture(2, 1);
    EXPECT_TRUE(dxz.contains("|Y(2,1)|^2")) << dxz.toStdString();
    EXPECT_TRUE(dxz.contains("Largest at theta = 45.0 and 135.0 degrees")) << dxz.toStdString();
    // For (2, 1) the zero at theta = 90 degrees is read out as the xy nodal plane.
    EXPECT_TRUE(dxz.contains("xy plane is a nodal plane")) << dxz.toStdString();
    EXPECT_TRUE(dxz.contains("Zero along the z axis")) << dxz.toStdString();
    const QString dz2 = describeSphericalPicture(2, 0);
    // 54.7 and 125.3 are cone2 and 180 - cone2 rounded to one decimal.
    EXPECT_TRUE(dz2.contains("theta = 54.7 and 125.3 degrees from the z axis (nodal cones)")) << dz2.toStdString();
    // With m = 0 the factor is largest on the z axis, so no sentence ends in "z axis.".
    EXPECT_FALSE(dz2.contains("z axis.")) << "m = 0 is not zero on the z axis";
    EXPECT_TRUE(describeSphericalPicture(0, 0).contains("circle"));
    // m greater than l is not a valid state.
    EXPECT_TRUE(describeSphericalPicture(1, 2).contains("not valid"));
}

// 3s: nodal spheres at 1.5 (3 -+ sqrt 3); R^2 of an s state is largest at
// the nucleus. 2p0: R^2 ~ r^2 e^-r peaks at r = 2 along the z axis.
TEST(PictureWords, PlanePicturesNameSpheresConesAndTheDensestPlace) {
    // Half width 10 and half height 12 give the 20 by 24 picture named in the text; the normaliser
    // is 1.0.
    PlanePicture threeS{PlanePicture::Kind::DotIntensity, state(3, 0), 10, 10.0, 12.0, 1.0, QStringLiteral("a0")};
    const QString dots = describePlanePicture(threeS);
    EXPECT_TRUE(dots.startsWith("Dot intensity picture of |psi|^2 for the state 3s, m = 0")) << dots.toStdString();
    EXPECT_TRUE(dots.contains("20.0 a0 across and 24.0 a0 high")) << dots.toStdString();
    // 1.5 (3 - sqrt 3) = 1.902 and 1.5 (3 + sqrt 3) = 7.098, printed with two decimals.
    EXPECT_TRUE(dots.contains("circles r = 1.90 and 7.10 a0 (nodal spheres)")) << dots.toStdString();
    EXPECT_TRUE(dots.contains("densest at the nucleus")) << dots.toStdString();

    // A smaller picture shows only the spheres that lie in it.
    threeS.halfWidth = threeS.halfHeight = 3.0;
    // With half sizes of 3 the sphere at 7.10 lies outside the picture, so only 1.90 is named.
    EXPECT_TRUE(describePlanePicture(threeS).contains("circles r = 1.90 a0 (nodal spheres)"));

    // For 2p0 the highest point is at r = 2 on the z axis (theta 0 and 180), and cos theta = 0
    // makes the horizontal axis flat.
    const PlanePicture twoP{PlanePicture::Kind::Relief, state(2, 1), 3, 3.0, 3.0, 1.0, QStringLiteral("a0")};
    const QString relief = describePlanePicture(twoP);
    EXPECT_TRUE(relief.contains("highest at r = 2.00 a0 in the directions theta = 0.0 and 180.0 degrees"))
        << relief.toStdString();
    EXPECT_TRUE(relief.contains("Flat (zero) along the horizontal axis")) << relief.toStdString();
    EXPECT_FALSE(relief.contains("outside the picture"));
    // With half sizes of 1.0 the peak at r = 2 lies outside the picture.
    const PlanePicture far{PlanePicture::Kind::Relief, state(2, 1), 1, 1.0, 1.0, 1.0, QStringLiteral("a0")};
    EXPECT_TRUE(describePlanePicture(far).contains("outside the picture"));
}

// 1s with the normaliser 1.001 (R^2(0) = 1 and the angular factor 1): the
// colour ends where e^(-2r) falls below a tenth of it, r = -ln(0.1001)/2.
TEST(PictureWords, ColoredPictureGivesTheColouredRadii) {
    const PlanePicture oneS{PlanePicture::Kind::Colored, state(1, 0), 3, 3.0, 3.0, 1.001, QStringLiteral("fm")};
    const QString text = describePlanePicture(oneS);
    // -ln(0.1001)/2 is about 1.15, formatted with the same two decimals as the text.
    const QString end = QString::number(-std::log(0.1001) / 2.0, 'f', 2);
    EXPECT_TRUE(text.contains("coloured (at least 10 percent of the maximum) from r = 0.00 to " + end + " fm"))
        << text.toStdString();
}

TEST(PictureWords, FormulaIsReadOutForEveryStoredState) {
    // The full sentence for (2, 1, -1), with m = -1 read as "minus i phi" in the exponent.
    EXPECT_EQ(describeFormula(2, 1, -1).toStdString(),
              "psi 2,1,-1 equals 1 over (16 times the square root of (2 pi r0 to the power 5)), times sin theta, "
              "times r, times e to the power minus r over 2 r0, times e to the power minus i phi. Here r0 is the "
              "length unit.");
    EXPECT_TRUE(describeFormula(1, 0, 0).startsWith("psi 1,0,0 equals 1 over the square root of (pi r0 cubed)"));
    EXPECT_TRUE(describeFormula(4, 3, -2).contains("e to the power minus 2 i phi"));
    // Every stored state with n from 1 to 4, l < n and |m| <= l, 30 states in all, starts with its
    // own "psi n,l,m equals" header.
    for (int n = 1; n < 5; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                EXPECT_TRUE(
                    describeFormula(n, l, m).startsWith(QStringLiteral("psi %1,%2,%3 equals").arg(n).arg(l).arg(m)))
                    << n << l << m;
    // n = 5 lies beyond the stored formulas, so the text carries this marker instead.
    EXPECT_TRUE(describeFormula(5, 0, 0).contains("Wellenfunktion nicht explizit gespeichert"));
}

}  // namespace
}  // namespace orbivis
