/*
 * Checks the demo shots' random draws and screen geometry: the polar angle taken from a uniform
 * draw, the chance of emission at each activity level, the sign of a track's slope by azimuth, and
 * the pixel where a track ends.
 */
#include "streuwerk/physics/DemoShot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace streuwerk {
namespace {

TEST(DemoParticleTest, AnglesFollowTheModifiedDistribution) {
    platform::Random random(20240501);
    const int draws = 40000;
    int upTo30 = 0, upTo90 = 0;
    for (int i = 0; i < draws; ++i) {
        const DemoShot shot = drawDemoShot(random);
        ASSERT_GE(shot.random, 0.0);
        ASSERT_LT(shot.random, 1049800000.0);
        // The angle is 180 minus the fourth root of the draw, so draws near the upper bound give
        // angles near 0 and small draws give angles near 180.
        ASSERT_NEAR(shot.angle, 180.0 - std::pow(shot.random, 0.25), 1e-9);
        // The fourth root of the draw's upper bound lies slightly above 180, which lets the angle
        // dip just below 0.
        ASSERT_GT(shot.angle, -0.01);  // a hair below 0 is possible
        ASSERT_LE(shot.angle, 180.0);
        ASSERT_GE(shot.azimuth, 0);
        ASSERT_LE(shot.azimuth, 359);
        upTo30 += shot.angle <= 30.0;
        upTo90 += shot.angle <= 90.0;
    }
    // P(angle <= t) = 1 - (180 - t)^4 / 1049800000: far more large angles
    // than the scattering law gives.
    EXPECT_NEAR(double(upTo30) / draws, 1.0 - std::pow(150.0, 4) / 1049800000.0, 0.01);
    // By the formula about 0.518 of the angles should lie within 30° and about 0.9375 within 90°;
    // the 0.01 tolerance covers the sampling noise of 40000 draws.
    EXPECT_NEAR(double(upTo90) / draws, 1.0 - std::pow(90.0, 4) / 1049800000.0, 0.01);
}

TEST(DemoParticleTest, EmissionRateIsOneOverActivityPlusOne) {
    for (int level : {1, 3, 6}) {
        // Each level gets a freshly seeded generator, so the levels don't share one draw sequence.
        platform::Random random(7);
        int emitted = 0;
        const int draws = 70000;
        for (int i = 0; i < draws; ++i)
            emitted += demoParticleEmitted(random, level);
        // Expected fractions: 0.5 at level 1, 0.25 at level 3 and about 0.143 at level 6.
        EXPECT_NEAR(double(emitted) / draws, 1.0 / (level + 1), 0.006) << level;
    }
}

TEST(DemoParticleTest, SlopeTurnsUpwardForAzimuthsBetween90And270) {
    const struct {
        double angle;
        int azimuth;
        double slope;
    } cases[] = {{50.0, 0, 0.7},   {50.0, 90, 0.7},  {50.0, 91, -0.7},    {50.0, 269, -0.7},
                 {50.0, 270, 0.7}, {50.0, 359, 0.7}, {180.0, 180, -2.52}, {-0.001, 10, -0.000014}};
    // In these cases the sign flips for azimuths 91 to 269 and is kept for 0 to 90 and 270 to 359,
    // while the size depends on the angle alone.
    for (const auto& c : cases)
        EXPECT_NEAR(demoSlope(c.angle, c.azimuth), c.slope, 1e-12) << c.angle << " at " << c.azimuth;
}

TEST(DemoParticleTest, TrackEndsFollowSlopePerspectiveAndFlashHeight) {
    const struct {
        double slope;
        int length;
        int flashY;
        int screenHeight;
        QPoint end;
    } cases[] = {
        {0.0, 200, 30, 60, {600, 300}},                                        // straight on, flash on the axis
        {0.0, 200, 0, 60, {600, 290}},                                         // top of the strip: 10 pixels up
        {0.0, 200, 60, 60, {600, 310}},       {0.5, 100, 30, 60, {487, 323}},  // 87.76, 23.97 cut toward zero
        {-0.5, 100, 45, 60, {487, 300 - 18}},                                  // -23.97 + 5 = -18.97
        {3.0, 100, 30, 60, {301, 307}},                                        // almost backward
        {0.0, 200, 17, 0, {600, 300}},                                         // a strip without height shifts nothing
    };
    // Every case starts at (400, 300). The ends fit an x offset of length·cos(slope) and a y
    // offset of half length·sin(slope), plus a shift of a third of flashY's distance from the
    // strip's middle, cut toward zero. For slope −0.5: −23.97 + 5 = −18.97, cut to −18, so y =
    // 282.
    for (const auto& c : cases)
        EXPECT_EQ(demoTrackEnd(400, 300, c.slope, c.length, c.flashY, c.screenHeight), c.end)
            << c.slope << " " << c.flashY;
}

}  // namespace
}  // namespace streuwerk
