/*
 * Tests the demonstrative scattering animation at two levels. DemoAnimationTest drives
 * DemoAnimation directly on plain bitmaps with a seeded generator. It places the setup with
 * SetupLayout and steps tick() to check tracks, flashes, gray dots, erasing and odd sizes.
 * AnimationWindowTest works through the main window: it resizes the setup window, seeds the
 * generator, records the red already used by the labels, then calls Timer1Timer as the timer would
 * and operates the panel's controls and the pen menu. Pixel counts by colour are the main measure.
 */
#include "StreuwerkWindowFixture.h"
#include "common/TestSupport.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/RadioGroup.h"
#include "platform/SpinButton.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/SetupLayout.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/DemoAnimation.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/Shape.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include "common/PictureSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace streuwerk {
namespace {

using platform::TColor;
using testsupport::countColor;
using testsupport::pixelAt;

// Pixels in which two pictures of the same size differ.
int differences(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// ---- the animation step on plain pictures

class DemoAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes emission times and directions repeat from run to run.
        state.RandomGenerator.setSeed(99);
        state.ActivityLevel = 3;
        // The layout's centre and screen radius are copied into the state, because the animation
        // reads them from there.
        const SetupLayout layout(setup.width(), setup.height());
        state.SetupCenterX = int16_t(layout.centerX);
        state.SetupCenterY = int16_t(layout.centerY);
        state.ScreenRadius = int16_t(layout.screenRadius);
        // Both pictures start opaque black. Any drawn pixel then stands out, and a full erase
        // brings the count back to all black.
        setup.image.fill(0xFF000000u);
        screen.image.fill(0xFF000000u);
    }

    // Ticks until a particle leaves the source; false after 1000 idle ticks.
    bool tickUntilEmitted(bool remain) {
        for (int i = 0; i < 1000; ++i) {
            animation.tick(screen.image.size(), remain);
            // FlightTicks is 1 on the tick a particle is emitted and 0 while nothing flies.
            if (state.FlightTicks == 1)
                return true;
        }
        return false;
    }

    // Emits particles until one meets (or misses) the screen.
    bool emitOne(bool onScreen, bool remain) {
        for (int i = 0; i < 200; ++i) {
            if (!tickUntilEmitted(remain))
                return false;
            // A track that stops at the screen has TrackLength equal to ScreenRadius; any other
            // length means the particle missed the strip.
            if ((state.TrackLength == state.ScreenRadius) == onScreen)
                return true;
            // Particles of the wrong kind are played out to the end, so the next one starts from
            // an idle state.
            while (state.FlightTicks != 0)
                animation.tick(screen.image.size(), remain);
        }
        // Returns false after 200 unsuitable particles, or when an emission never comes.
        return false;
    }

    ScatteringState state;
    platform::Bitmap setup{800, 600};
    platform::Bitmap screen{1000, 60};
    DemoAnimation animation{state, setup.canvas, screen.canvas};
};

TEST_F(DemoAnimationTest, AFlashLightsWithItsTrackAndVanishesWithIt) {
    ASSERT_TRUE(emitOne(true, false));
    const QImage& shown = setup.image;
    // A flash is a 2 by 2 block of lime at (FlashX, FlashY), so exactly four lime pixels mean one
    // flash.
    EXPECT_EQ(countColor(screen.image, platform::clLime), 4);
    EXPECT_EQ(countColor(screen.image, platform::clLime, QRect(state.FlashX, state.FlashY, 2, 2)), 4);
    // Source rays, beam and outgoing track in red.
    EXPECT_EQ(pixelAt(shown, 21, 300), platform::clRed);
    EXPECT_EQ(pixelAt(shown, 28, 306 - 1), platform::clRed);
    // The beam runs along row 300 from x 38 for 362 pixels, ending at x 400, the centre of the
    // 800-wide layout.
    EXPECT_EQ(countColor(shown, platform::clRed, QRect(38, 300, 362, 1)), 362);
    const QPoint end = animation.trackEnd(screen.image.size());
    // trackEnd gives the outgoing track's final point, which is left unpainted.
    EXPECT_EQ(pixelAt(shown, end.x(), end.y()), platform::clBlack);  // the end is left out
    EXPECT_LE(std::abs(end.x() - 400), state.ScreenRadius);

    // Shown for ActivityLevel ticks, then both the track and the flash go.
    for (int tick = 2; tick <= state.ActivityLevel; ++tick) {
        animation.tick(screen.image.size(), false);
        EXPECT_EQ(state.FlightTicks, tick);
        EXPECT_GT(countColor(shown, platform::clRed), 300);
    }
    animation.tick(screen.image.size(), false);
    EXPECT_EQ(state.FlightTicks, 0);
    // After ActivityLevel ticks both pictures are all black again, so nothing of the track or
    // flash is left.
    EXPECT_EQ(countColor(shown, platform::clBlack), 800 * 600);
    EXPECT_EQ(countColor(screen.image, platform::clBlack), 1000 * 60);
}

TEST_F(DemoAnimationTest, RemainingFlashesAccumulateWithGrayDotsOnTheDrawnScreen) {
    int particles = 0;
    while (particles < 5) {
        ASSERT_TRUE(emitOne(true, true));
        ++particles;
        const QPoint end = animation.trackEnd(screen.image.size());
        while (state.FlightTicks != 0)
            animation.tick(screen.image.size(), true);
        // With remain on, the end of each finished track is marked by a gray dot on the setup.
        EXPECT_EQ(pixelAt(setup.image, end.x(), end.y()), platform::clGray);
    }
    EXPECT_EQ(countColor(setup.image, platform::clRed), 0);
    // Flashes may coincide, dots too; at least the last one stays lit.
    EXPECT_GE(countColor(screen.image, platform::clLime), 4);
    EXPECT_GE(countColor(setup.image, platform::clGray), 1);
    // Dots can share a pixel, so their number lies between one and the particle count.
    EXPECT_LE(countColor(setup.image, platform::clGray), particles);
}

TEST_F(DemoAnimationTest, AFlashOffTheStripGivesNoFlashAndATrackOfFourRadii) {
    ASSERT_TRUE(emitOne(false, false));
    EXPECT_EQ(state.TrackLength, 4 * state.ScreenRadius);
    // FlashY then lies outside the 60-pixel-high strip, so no lime is drawn.
    EXPECT_TRUE(state.FlashY < 0 || state.FlashY > 60);
    EXPECT_EQ(countColor(screen.image, platform::clLime), 0);
    // The track runs past the ring.
    const QPoint end = animation.trackEnd(screen.image.size());
    // The y distance is doubled because the ring is drawn half as high as it is wide. The end must
    // lie beyond 3.5 radii.
    EXPECT_GT(std::hypot(end.x() - 400, 2 * (end.y() - 300)), 3.5 * state.ScreenRadius);
    while (state.FlightTicks != 0)
        animation.tick(screen.image.size(), true);
    // No lasting dot with "remain" either: the particle never met the screen.
    EXPECT_EQ(countColor(setup.image, platform::clBlack), 800 * 600);
}

TEST_F(DemoAnimationTest, HighActivityEmitsEverySecondIdleTickAndShowsForOneTick) {
    state.ActivityLevel = 1;
    int idleTicks = 0, emitted = 0;
    for (int i = 0; i < 6000; ++i) {
        // idle is read before the tick, so an emission is credited to the idle tick that produced
        // it.
        const bool idle = state.FlightTicks == 0;
        animation.tick(screen.image.size(), false);
        if (idle) {
            ++idleTicks;
            emitted += state.FlightTicks == 1;
        } else {
            // With ActivityLevel 1, a particle in flight is cleared on the very next tick.
            ASSERT_EQ(state.FlightTicks, 0) << "a particle is shown for one tick only";
        }
    }
    // Over 6000 ticks, about one emission per two idle ticks must occur, within 3 percent.
    EXPECT_NEAR(double(emitted) / idleTicks, 0.5, 0.03);
    animation.tick(screen.image.size(), false);
    // Red shows on the setup exactly while a particle is in flight.
    EXPECT_EQ(state.FlightTicks == 0, countColor(setup.image, platform::clRed) == 0);
}

TEST_F(DemoAnimationTest, WideTracksAreErasedByTheSameWidth) {
    state.PenWidth = 3;
    const QImage before = setup.image.copy();
    ASSERT_TRUE(emitOne(true, false));
    const int wideRed = countColor(setup.image, platform::clRed);
    // With pen width 3, the red exceeds three times the 362-pixel thin beam.
    EXPECT_GT(wideRed, 3 * 362);
    while (state.FlightTicks != 0)
        animation.tick(screen.image.size(), false);
    // Erasing with the same width restores every pixel of the saved copy.
    EXPECT_EQ(differences(setup.image, before), 0);
}

TEST_F(DemoAnimationTest, TinyAndEmptyPicturesAreSafe) {
    const QSize sizes[] = {{0, 0}, {1, 1}, {15, 15}, {4000, 2500}};
    for (const QSize size : sizes) {
        platform::Bitmap tinySetup(size.width(), size.height());
        platform::Bitmap tinyScreen(size.width(), size.height());
        const SetupLayout layout(size.width(), size.height());
        state.SetupCenterX = int16_t(layout.centerX);
        state.SetupCenterY = int16_t(layout.centerY);
        state.ScreenRadius = int16_t(layout.screenRadius);
        state.FlightTicks = 0;
        DemoAnimation tiny(state, tinySetup.canvas, tinyScreen.canvas);
        for (int i = 0; i < 200; ++i)
            tiny.tick(size, i % 2 == 0);
        // An empty size gives an empty bitmap; any other size must be kept through 200 ticks.
        EXPECT_EQ(tinySetup.image.size(), size.isEmpty() ? QSize(0, 0) : size);
    }
}

// ---- the windows and the panel

class AnimationWindowTest : public StreuwerkWindowFixture {
protected:
    void SetUp() override {
        StreuwerkWindowFixture::SetUp();
        setup = main->trickFilmwindow;
        screen = main->szintillation;
        ASSERT_NE(setup, nullptr);
        ASSERT_NE(screen, nullptr);
        // Resizing the frame and processing events makes the window lay out and draw at a known
        // size before anything is counted.
        setup->frame()->resize(900, 500);
        QApplication::processEvents();
        state().RandomGenerator.setSeed(4711);
        // Labels and ticks are red before any track is drawn, so this baseline is subtracted in
        // redOnSetup.
        redOfLabels = countColor(setup->picture, platform::clRed);
    }

    // Timer ticks until a particle that meets the screen is in flight.
    bool tickUntilFlashOnScreen() {
        for (int i = 0; i < 5000; ++i) {
            main->Timer1Timer();
            if (state().FlightTicks == 1 && state().TrackLength == state().ScreenRadius)
                return true;
        }
        return false;
    }

    // Red of the tracks, without the red labels and ticks.
    int redOnSetup() const { return countColor(setup->picture, platform::clRed) - redOfLabels; }
    int limeOnScreen() const { return countColor(screen->picture, platform::clLime); }

    AnimationWindow* setup = nullptr;
    ScintillationScreen* screen = nullptr;
    int redOfLabels = 0;
};

TEST_F(AnimationWindowTest, SetUpShowsRingOpeningTicksLabelsAndPlacedShapes) {
    EXPECT_EQ(setup->caption(), QStringLiteral("Setup of Experiment: Demonstrativ Scattering"));
    const int w = setup->clientWidth(), h = setup->clientHeight();
    const SetupLayout layout(w, h);
    const int cx = layout.centerX, cy = layout.centerY, r = layout.screenRadius;
    EXPECT_EQ(state().SetupCenterX, cx);
    EXPECT_EQ(state().SetupCenterY, cy);
    // The screen radius stays 10 pixels inside the nearer edge from the centre.
    EXPECT_EQ(state().ScreenRadius, std::min(cx, cy) - 10);
    const QImage& image = setup->picture;
    ASSERT_EQ(image.size(), QSize(w, h));
    // The ring 21 pixels high at its top, right end silver, left part cut.
    EXPECT_EQ(countColor(image, platform::clSilver, QRect(cx, cy - r / 2 - 10, 1, 21)), 21);
    EXPECT_EQ(pixelAt(image, cx, cy - r / 2 - 11), platform::clRed);  // the 90° tick
    EXPECT_EQ(pixelAt(image, cx, cy + r / 2 + 12), platform::clRed);  // the -90° tick
    EXPECT_EQ(pixelAt(image, cx + r - 1, cy), platform::clSilver);
    // There is no silver up to 15 pixels right of the ring's left end, but there is some just
    // beyond, so the ring's left part is cut.
    EXPECT_EQ(countColor(image, platform::clSilver, QRect(cx - r - 30, 0, 45, h)), 0);
    EXPECT_GT(countColor(image, platform::clSilver, QRect(cx - r + 15, 0, 10, h)), 0);
    EXPECT_GT(countColor(image, platform::clRed, QRect(w - 60, h - 15, 60, 15)), 10);  // "Vakuum"
    EXPECT_GT(countColor(image, platform::clRed, QRect(cx + r + 3, cy, 30, 14)), 5);   // "- 0°"

    const struct {
        const char* name;
        QRect place;
        const char* hint;
    } shapes[] = {
        {"AlphaStrahler", {1, cy - 5, 20, 10}, "Alpha-Teilchenstrahler"},
        {"goldfolie", {cx - 5, cy - 5, 10, 10}, "Goldfolie"},
        {"Blende1", {30, cy - 20, 18, 37}, "Blende"},
        {"Shape1", {cx - r, cy - r / 2 - 10, 2 * r, r + 20}, "Szintialltionsschirm"},
    };
    for (const auto& shape : shapes) {
        auto* control = testsupport::find<Shape>(setup, QString::fromLatin1(shape.name));
        EXPECT_EQ(control->geometry(), shape.place) << shape.name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(shape.hint)) << shape.name;
    }
    // Their looks: red source, yellow foil, a silver ring with a hole, and
    // nothing at all for the screen.
    const QImage source = setup->AlphaStrahler->look();
    EXPECT_EQ(countColor(source, platform::clRed), 200);
    EXPECT_EQ(countColor(setup->goldfolie->look(), platform::clYellow), 100);
    const QImage ring = setup->Blende1->look();
    // A zero alpha in the opening means the picture shows through the shape there.
    EXPECT_EQ(ring.pixel(9, 18) >> 24, 0u);  // the hole shows the picture
    EXPECT_EQ(platform::fromQRgb(ring.pixel(0, 18)), platform::clSilver);
    EXPECT_EQ(platform::fromQRgb(ring.pixel(9, 1)), platform::clSilver);
    const QImage none = setup->Shape1->look();
    // The screen shape is transparent too, so only the ring drawn in the picture shows.
    EXPECT_EQ(none.pixel(none.width() / 2, 10) >> 24, 0u);
}

TEST_F(AnimationWindowTest, StartStopToggleAndAStoppedTrackStaysUntilTheNextStart) {
    QPushButton* button = main->Panel3->BitBtn6;
    EXPECT_EQ(button->text(), QStringLiteral("Start"));
    main->Timer1Timer();
    EXPECT_EQ(state().FlightTicks, 0);  // stopped: nothing flies
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(state().AnimationRunning);
    ASSERT_TRUE(tickUntilFlashOnScreen());
    const int red = redOnSetup();
    EXPECT_GT(red, 100);
    EXPECT_EQ(limeOnScreen(), 4);

    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Start"));
    EXPECT_FALSE(state().AnimationRunning);
    // While stopped, timer ticks leave the particle in flight and its red untouched.
    for (int i = 0; i < 20; ++i)
        main->Timer1Timer();
    EXPECT_EQ(state().FlightTicks, 1);
    EXPECT_EQ(redOnSetup(), red);

    button->click();
    // After a restart, ActivityLevel ticks finish that particle and erase its track.
    for (int i = 0; i < state().ActivityLevel; ++i)
        main->Timer1Timer();
    EXPECT_EQ(state().FlightTicks, 0);
    EXPECT_EQ(redOnSetup(), 0);
}

TEST_F(AnimationWindowTest, SpinButtonStepsTheActivityOneStepPerClick) {
    platform::Edit* edit = main->Panel3->Edit4;
    const struct {
        bool up;
        const char* text;
        int level;
    } clicks[] = {
        {false, "relativly weak", 6}, {true, "average", 3},  {true, "relativly high", 1},
        {true, "relativly high", 1},  {false, "average", 3}, {false, "relativly weak", 6},
        {false, "relativly weak", 6},
    };
    for (const auto& click : clicks) {
        QToolButton* arrow = click.up ? main->Panel3->SpinButton1->upButton() : main->Panel3->SpinButton1->downButton();
        arrow->click();
        EXPECT_EQ(edit->text(), QString::fromLatin1(click.text));
        EXPECT_EQ(state().ActivityLevel, click.level) << click.text;
    }
}

TEST_F(AnimationWindowTest, RemainKeepsFlashesAndDisappearClearsThemOneByOne) {
    main->Panel3->BitBtn6->click();
    // Item 1 is the preset choice, which keeps flashes.
    ASSERT_EQ(main->Panel3->RadioGroup1->itemIndex(), 1);
    for (int particle = 0; particle < 3; ++particle) {
        ASSERT_TRUE(tickUntilFlashOnScreen());
        while (state().FlightTicks != 0)
            main->Timer1Timer();
    }
    EXPECT_GE(limeOnScreen(), 4);
    EXPECT_GE(countColor(setup->picture, platform::clGray), 1);

    // The other choice wipes both pictures and forgets the particle in flight.
    ASSERT_TRUE(tickUntilFlashOnScreen());
    // Choosing item 0 clears both pictures at once, even in mid-flight.
    main->Panel3->RadioGroup1->setItemIndex(0);
    EXPECT_EQ(state().FlightTicks, 0);
    EXPECT_EQ(limeOnScreen(), 0);
    EXPECT_EQ(redOnSetup(), 0);
    EXPECT_EQ(countColor(setup->picture, platform::clGray), 0);

    ASSERT_TRUE(tickUntilFlashOnScreen());
    EXPECT_EQ(limeOnScreen(), 4);
    while (state().FlightTicks != 0)
        main->Timer1Timer();
    // From then on each flash goes with its particle, and no gray dot is left.
    EXPECT_EQ(limeOnScreen(), 0);
    EXPECT_EQ(countColor(setup->picture, platform::clGray), 0);
}

TEST_F(AnimationWindowTest, ResizingTheSetUpForgetsTheParticleButKeepsItsFlash) {
    main->Panel3->BitBtn6->click();
    ASSERT_TRUE(tickUntilFlashOnScreen());
    setup->frame()->resize(700, 400);
    QApplication::processEvents();
    // Resizing redraws the setup, forgets the particle and re-centres the layout, while the flash
    // on the screen stays.
    EXPECT_EQ(state().FlightTicks, 0);
    redOfLabels = 0;
    EXPECT_EQ(countColor(setup->picture, platform::clRed, QRect(38, state().SetupCenterY, 100, 1)), 0);
    EXPECT_EQ(limeOnScreen(), 4);
    EXPECT_EQ(state().SetupCenterX, setup->clientWidth() / 2);
}

TEST_F(AnimationWindowTest, PenWidthChangeErasesTheTrackWithTheOldWidth) {
    main->Panel3->BitBtn6->click();
    ASSERT_TRUE(tickUntilFlashOnScreen());
    const int thin = redOnSetup();
    // Triggering N31 changes the pen width and first erases the current track with the old width.
    // The next track is then more than twice as red.
    main->N31->trigger();
    EXPECT_EQ(state().FlightTicks, 0);
    EXPECT_EQ(redOnSetup(), 0);
    ASSERT_TRUE(tickUntilFlashOnScreen());
    EXPECT_GT(redOnSetup(), 2 * thin);
}

TEST_F(AnimationWindowTest, LeavingAndReenteringTheModeRebuildsBothWindows) {
    main->Panel3->BitBtn6->click();
    main->Panel3->SpinButton1->upButton()->click();
    main->Berechnung->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaving the mode deletes both windows once deferred deletes run, and it stops the animation.
    EXPECT_FALSE(main->trickFilmwindow);
    EXPECT_FALSE(main->szintillation);
    EXPECT_FALSE(state().AnimationRunning);
    // A timer tick must still work with both windows gone.
    main->Timer1Timer();  // no animation step without its windows

    main->Trickfil1->trigger();
    ASSERT_TRUE(main->trickFilmwindow);
    ASSERT_TRUE(main->szintillation);
    // Re-entering resets the panel: the Start label, activity level 6 and pen width 1, with the
    // picture sized to the window.
    EXPECT_EQ(main->Panel3->BitBtn6->text(), QStringLiteral("Start"));
    EXPECT_EQ(main->Panel3->Edit4->text(), QStringLiteral("relativly weak"));
    EXPECT_EQ(state().ActivityLevel, 6);
    EXPECT_EQ(main->trickFilmwindow->Image1.pen.width, 1);
    EXPECT_EQ(main->trickFilmwindow->picture.size(), main->trickFilmwindow->size());
    EXPECT_GT(countColor(main->szintillation->picture, platform::clSilver), 100);
}

TEST_F(AnimationWindowTest, ExtremeWindowSizesAnimateWithoutWritingOutside) {
    main->Panel3->BitBtn6->click();
    main->Panel3->SpinButton1->upButton()->click();
    main->Panel3->SpinButton1->upButton()->click();
    const QSize sizes[] = {{0, 0}, {1, 1}, {12, 30}, {4000, 2500}};
    for (const QSize size : sizes) {
        setup->resize(size);
        // Calling FormResize right after each resize rebuilds the picture at the new size before
        // the 100 ticks run.
        setup->FormResize();
        screen->resize(size);
        screen->FormResize();
        for (int i = 0; i < 100; ++i)
            main->Timer1Timer();
        // An empty size gives a 0 by 0 picture.
        const QSize expected = size.isEmpty() ? QSize(0, 0) : size;
        EXPECT_EQ(setup->picture.size(), expected);
        EXPECT_EQ(screen->picture.size(), expected);
    }
}

}  // namespace
}  // namespace streuwerk
