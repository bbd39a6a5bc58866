/*
 * Tests the functions that put the scattering animation into words. FlashTally sorts flash
 * positions by the 20-degree ring of the scale and by side (left, right or straight above or below
 * the middle). screenPictureRows and describeScreenPicture word such a tally together with the
 * source activity and the running and flash state, and describeSetupPicture words the set-up
 * picture with the particle in flight. The positions come from ScintillationScale::flashPosition,
 * so tally and scale share one geometry.
 */
#include "streuwerk/physics/AnimationInWords.h"

#include "streuwerk/physics/ScintillationScale.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

// A strip 720 pixels wide: two pixels per degree of the scale.
constexpr int kWidth = 720;
constexpr int kHeight = 88;

// The animation puts a flash at 0.8 of the scale's radius for the
// particle's angle, so the screen reads 0.8 of the angle: 60 degrees to
// the left read 48, in the ring from 40 to 60.
TEST(FlashTally, FlashesAreCountedByTheRingOfTheScaleAndTheSide) {
    const ScintillationScale scale(kWidth, kHeight);
    FlashTally tally;
    // The second argument picks the direction: 0 lands left of the middle, 180 right and 90
    // straight below.
    const QPoint left60 = scale.flashPosition(60.0, 0);
    tally.add(left60.x(), left60.y(), kWidth, kHeight);
    const QPoint right10 = scale.flashPosition(10.0, 180);
    tally.add(right10.x(), right10.y(), kWidth, kHeight);
    tally.add(right10.x(), right10.y(), kWidth, kHeight);
    const QPoint below5 = scale.flashPosition(5.0, 90);  // straight below the middle
    tally.add(below5.x(), below5.y(), kWidth, kHeight);
    const QPoint far = scale.flashPosition(180.0, 0);  // the farthest a flash goes: 144 on the scale
    tally.add(far.x(), far.y(), kWidth, kHeight);

    using Side = FlashTally::Side;
    EXPECT_EQ(tally.total(), 5);
    // Ring k covers 20k to 20k+20 scale degrees. Reading 0.8 of the angle, 60 becomes 48 and falls
    // in ring 2, 10 becomes 8 and falls in ring 0, and 180 becomes 144 and falls in ring 7.
    EXPECT_EQ(tally.inRing(2, Side::Left), 1);
    EXPECT_EQ(tally.inRing(0, Side::Right), 2);
    // The flash at 5 degrees lies on the vertical through the middle, so it counts as Middle, in
    // ring 0.
    EXPECT_EQ(tally.inRing(0, Side::Middle), 1);
    EXPECT_EQ(tally.inRing(7, Side::Left), 1);
    EXPECT_EQ(tally.onSide(Side::Left), 2);
    EXPECT_NEAR(tally.lastDegrees(), 144.0, 0.5);

    ScreenPicture picture;
    // Activity levels are worded as shown in these tests: 1 is relatively high, 3 average, 6
    // relatively weak and 0 not set.
    picture.activityLevel = 3;
    picture.running = true;
    picture.tally = tally;
    // Only rings holding flashes get a row, in rising order. Ring 0 adds the two right flashes and
    // the middle one into 3.
    EXPECT_EQ(screenPictureRows(picture),
              QStringList({"0 to 20 degrees from the middle: 3 flashes, 2 right of the middle, 1 straight above or "
                           "below the middle.",
                           "40 to 60 degrees from the middle: 1 flash, 1 left of the middle.",
                           "140 to 160 degrees from the middle: 1 flash, 1 left of the middle."}));
    const QString text = describeScreenPicture(picture);
    EXPECT_TRUE(
        text.contains("Activity of the source: average; the animation is running. Flashes remain on the "
                      "screen. 5 flashes since the screen was last cleared: 2 left of the middle, 2 right of "
                      "the middle, 1 straight above or below the middle. The last one lit 144 degrees from "
                      "the middle by the scale, left of the middle."))
        << text.toStdString();

    // clear empties both the total and every ring.
    tally.clear();
    EXPECT_EQ(tally.total(), 0);
    EXPECT_EQ(tally.inRing(2, Side::Left), 0);
}

TEST(ScreenWords, WithDisappearingFlashesTheWordsSayWhetherTheLastOneStillShows) {
    ScreenPicture picture;
    picture.activityLevel = 6;
    // With flashesRemain false the text says that flashes vanish; flashShowing then decides
    // whether the last flash is still shown or gone.
    picture.flashesRemain = false;
    EXPECT_TRUE(describeScreenPicture(picture).endsWith(
        "relatively weak; the animation is stopped. Each flash vanishes when its particle's track does. No flash "
        "since the screen was last cleared."))
        << describeScreenPicture(picture).toStdString();
    // 30 pixels right of the centre at two pixels per degree reads 15 degrees on the scale, right
    // of the middle.
    picture.tally.add(kWidth / 2 + 30, kHeight / 2, kWidth, kHeight);
    picture.flashShowing = true;
    EXPECT_TRUE(
        describeScreenPicture(picture).contains("15 degrees from the middle by the scale, right of the "
                                                "middle, and is showing now."))
        << describeScreenPicture(picture).toStdString();
    picture.flashShowing = false;
    EXPECT_TRUE(describeScreenPicture(picture).contains("and is gone."))
        << describeScreenPicture(picture).toStdString();
}

TEST(SetupWords, TheSetUpTellsActivityTheParticleInFlightAndTheParticlesSoFar) {
    SetupPicture picture;
    picture.activityLevel = 1;
    const QString idle = describeSetupPicture(picture);
    EXPECT_TRUE(idle.contains("Activity of the source: relatively high; the animation is stopped."))
        << idle.toStdString();
    EXPECT_TRUE(idle.endsWith("No particle since the set-up was drawn.")) << idle.toStdString();

    picture.running = true;
    picture.particles = 14;
    picture.reachedScreen = 11;
    picture.inFlight = true;
    // The angle is worded to one decimal, so 23.44 reads 23.4.
    picture.flightAngleDegrees = 23.44;
    picture.flightUpward = true;
    picture.flightReachesScreen = true;
    const QString flying = describeSetupPicture(picture);
    EXPECT_TRUE(
        flying.contains("the animation is running. A particle is in flight, scattered by 23.4 degrees: its "
                        "track bends upward and ends on the screen. Since the set-up was drawn: 14 "
                        "particles, 11 of them lit a flash on the screen."))
        << flying.toStdString();
    // The direction and the end of the track are worded from these two flags.
    picture.flightUpward = false;
    picture.flightReachesScreen = false;
    EXPECT_TRUE(describeSetupPicture(picture).contains("bends downward and runs past the screen, with no flash."));
    EXPECT_EQ(activityWords(0), "not set");
}

}  // namespace
}  // namespace streuwerk
