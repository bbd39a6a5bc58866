/*
 * Tests the polar diagram: polarScaleMaximum, the PolarLayout geometry of discs, ticks, labels and
 * bars, the pictures PolarDiagram draws, and the diagram inside the Simulation mode. The drawing
 * tests fill the shared state's Counts and MaxBin and call Formresize, which redraws into picture.
 * They then check the result by counting pixels of given colours, often at points computed with
 * PolarLayout for the same 800 by 600 size. Since that state is global, the fixture resets it
 * before and after each test, and the mode test resets it at its end.
 */
#include "common/TestSupport.h"
#include "streuwerk/physics/PolarLayout.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/SimulationPanel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "common/PictureSupport.h"

#include <gtest/gtest.h>

namespace streuwerk {
namespace {

using platform::TColor;
using testsupport::countColor;
using testsupport::pixelAt;

// Used to probe a bar halfway along, away from both ends; QPoint's division rounds each
// coordinate.
QPoint midpoint(QPoint a, QPoint b) { return (a + b) / 2; }

// Each expected maximum lies above its largest count; an exact power of ten steps by a tenth of
// itself, so 10 gives 11 and 1000 gives 1100.
TEST(PolarScaleTest, ScaleMaximumIsTheNextMultipleOfTheLeadingPower) {
    // The maximum needs 64 bits, because 2000000000 gives 3000000000, beyond the range of int32_t.
    const struct {
        int32_t largest;
        int64_t maximum;
    } cases[] = {{2, 3},
                 {9, 10},
                 {10, 11},
                 {11, 20},
                 {99, 100},
                 {100, 110},
                 {200, 300},
                 {347, 400},
                 {1000, 1100},
                 {1001, 1100},
                 {99999, 100000},
                 {1999999999, 2000000000},
                 {2000000000, 3000000000LL}};
    for (const auto& c : cases)
        EXPECT_EQ(polarScaleMaximum(c.largest), c.maximum) << c.largest;
}

// At 800 by 600 the white disc is 540 wide around the centre (400, 300), and the inner disc 200.
// Each tick runs 6 pixels outward from the rim, and tick 9 lies straight below the centre while
// tick -9 lies straight above it.
TEST(PolarLayoutTest, DiscsScaleAndSketchOfAWideWindow) {
    const PolarLayout layout(800, 600);
    EXPECT_EQ(layout.outerDiameter(), 540);
    EXPECT_EQ(layout.innerDiameter(), 200);
    EXPECT_EQ(layout.outerDisc(), (CanvasBox{130, 30, 670, 570}));
    EXPECT_EQ(layout.innerDisc(), (CanvasBox{300, 200, 500, 400}));
    EXPECT_EQ(layout.tickInner(0), QPoint(670, 300));
    EXPECT_EQ(layout.tickOuter(0), QPoint(676, 300));
    EXPECT_EQ(layout.tickInner(9), QPoint(400, 570));
    EXPECT_EQ(layout.tickOuter(-9), QPoint(400, 24));
    EXPECT_EQ(layout.labelCorner(0), QPoint(684 - 9, 295));  // (800 + 569) / 2 = 684.5
    EXPECT_EQ(layout.labelCorner(-9), QPoint(391, 15 - 5));  // "90°" above the nucleus
    EXPECT_EQ(layout.sketchTip(), QPoint(462, 224));
    EXPECT_EQ(layout.sketchLabel(), QPoint(450, 250));
}

// The bars start on the inner disc's rim, 100 pixels from the centre.
TEST(PolarLayoutTest, BarsRunFromTheInnerRimAndScaleToTheWhiteDisc) {
    const PolarLayout layout(800, 600);
    // Positive bins above the axis, negative ones below.
    EXPECT_EQ(layout.barStart(90), QPoint(400, 200));
    EXPECT_EQ(layout.barStart(-90), QPoint(400, 400));
    EXPECT_EQ(layout.barStart(45), QPoint(470, 229));
    // A count equal to the scale maximum reaches the disc's edge; the end
    // rounds half to even (29.5 -> 30, 570.5 -> 570).
    EXPECT_EQ(layout.barEnd(90, 400, 400), QPoint(400, 30));
    EXPECT_EQ(layout.barEnd(-90, 400, 400), QPoint(400, 570));
    // R = 201 + 347 · 340 / 400 = 495.95, so y = (600 - 495.95) / 2 = 52.
    EXPECT_EQ(layout.barEnd(90, 347, 400), QPoint(400, 52));
    // The smallest count ends one pixel beyond the inner rim: at 179°,
    // (800 - 201 · cos 1°) / 2 = 299.5 and (600 - 201 · sin 1°) / 2 = 298.2.
    EXPECT_EQ(layout.barEnd(179, 1, 1000000), QPoint(300, 298));
}

// The white disc is the smaller side minus 60, but never less than 1: 60 by 60 gives 1, while 62
// by 62 gives 2.
TEST(PolarLayoutTest, NarrowTallAndTinyWindows) {
    // Taller than wide: the inner disc is larger than the white one and the
    // bars point inward.
    const PolarLayout tall(300, 900);
    EXPECT_EQ(tall.outerDiameter(), 240);
    EXPECT_EQ(tall.innerDiameter(), 300);
    EXPECT_EQ(tall.barStart(90), QPoint(150, 300));
    // The bar ends at y = 327, below its start at 300 and so towards the centre.
    EXPECT_EQ(tall.barEnd(90, 10, 11), QPoint(150, 327));
    for (const QSize size : {QSize(50, 80), QSize(60, 60), QSize(0, 0), QSize(61, 200)})
        EXPECT_EQ(PolarLayout(size.width(), size.height()).outerDiameter(), 1) << size.width();
    EXPECT_EQ(PolarLayout(62, 62).outerDiameter(), 2);
}

// The widget is sized 800 by 600 so that its pictures match PolarLayout(800, 600) in the tests.
class PolarDiagramTest : public ::testing::Test {
protected:
    void SetUp() override {
        state().resetToStartValues();
        polar.resize(800, 600);
    }
    void TearDown() override { state().resetToStartValues(); }

    static ScatteringState& state() { return scatteringState(); }
    // Formresize redraws from the current state; the returned reference shows whatever the next
    // redraw draws.
    const QImage& drawn() {
        polar.Formresize();
        return polar.picture;
    }

    PolarDiagram polar;
};

TEST_F(PolarDiagramTest, WithoutHitsEverythingButTheBarsIsDrawn) {
    EXPECT_EQ(polar.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(polar.caption(), QStringLiteral("Polar Diagram"));
    const QImage& image = drawn();
    ASSERT_EQ(image.size(), QSize(800, 600));
    EXPECT_EQ(state().MaxBin, 1);
    EXPECT_EQ(countColor(image, platform::clBlue), 0);
    EXPECT_EQ(pixelAt(image, 5, 5), platform::clTeal);
    EXPECT_EQ(pixelAt(image, 400, 35), platform::clWhite);  // white disc
    EXPECT_EQ(pixelAt(image, 350, 250), platform::clTeal);  // inner disc
    EXPECT_EQ(pixelAt(image, 300, 300), platform::clRed);   // incoming beam
    EXPECT_EQ(pixelAt(image, 100, 301), platform::clRed);
    EXPECT_EQ(pixelAt(image, 400, 300), platform::clYellow);  // nucleus
    // All yellow lies in the 16 by 16 box around the centre, so the nucleus is the only yellow.
    EXPECT_EQ(countColor(image, platform::clYellow, QRect(392, 292, 16, 16)), countColor(image, platform::clYellow));
    EXPECT_EQ(pixelAt(image, 672, 300), platform::clBlack);  // the 0° tick
    EXPECT_EQ(pixelAt(image, 431, 262), platform::clRed);    // the sketch's arrow
    EXPECT_EQ(pixelAt(image, 480, 300), platform::clRed);    // its undeflected line
    // Labels of the scale and the two texts.
    EXPECT_GT(countColor(image, platform::clBlack, QRect(675, 295, 25, 12)), 5);   // "0°"
    EXPECT_GT(countColor(image, platform::clBlack, QRect(391, 10, 25, 12)), 5);    // "90°"
    EXPECT_GT(countColor(image, platform::clRed, QRect(2, 304, 70, 12)), 10);      // "Alpha Particle"
    EXPECT_GT(countColor(image, platform::clBlack, QRect(382, 310, 90, 12)), 10);  // "Scattering Nucleus"
    EXPECT_GT(countColor(image, platform::clRed, QRect(450, 250, 16, 20)), 5);     // ϑ
}

TEST_F(PolarDiagramTest, BarsGrowWithTheirCountsOnTheirSide) {
    state().Counts[90] = 347;
    state().Counts[-30] = 100;
    state().Counts[-60] = -5;  // no bar for a count below one
    // The count at the largest bin, 347, sets the scale maximum of 400.
    state().MaxBin = 90;
    const QImage& image = drawn();
    const PolarLayout layout(800, 600);
    // 347 of 400: the bar ends at y = 52, its end left out, two pixels wide.
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(400, 53, 2, 148)), 2 * 148);
    EXPECT_EQ(pixelAt(image, 400, 52), platform::clWhite);
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(390, 401, 20, 198)), 0);  // nothing at -90
    EXPECT_EQ(pixelAt(image, midpoint(layout.barStart(-30), layout.barEnd(-30, 100, 400)).x(),
                      midpoint(layout.barStart(-30), layout.barEnd(-30, 100, 400)).y()),
              platform::clBlue);
    // A bin of -30 is drawn only below the axis; its mirror point at +30 stays free of blue.
    const QPoint mirror = midpoint(layout.barStart(30), layout.barEnd(30, 100, 400));
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(mirror - QPoint(3, 3), QSize(7, 7))), 0);
    const QPoint negative = midpoint(layout.barStart(-60), layout.barEnd(-60, 100, 400));
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(negative - QPoint(3, 3), QSize(7, 7))), 0);
}

// The scale is taken from the count at MaxBin, not from the largest count, and a count of 1 there
// leaves every bar undrawn.
TEST_F(PolarDiagramTest, OneHitAtTheLargestBinDrawsNoBars) {
    state().Counts[5] = 1;
    state().Counts[-5] = 900;
    state().Counts[20] = 50;
    state().MaxBin = 5;
    EXPECT_EQ(countColor(drawn(), platform::clBlue), 0);
}

TEST_F(PolarDiagramTest, ANegativeLargestBinScalesByItsOwnSide) {
    state().Counts[-3] = 200;
    state().Counts[3] = 10;
    state().MaxBin = -3;
    const QImage& image = drawn();
    EXPECT_EQ(state().MaxBin, -3);
    // 200 of 300 below the axis at 3°.
    const PolarLayout layout(800, 600);
    // The scale maximum is 300, from the 200 at bin -3.
    const QPoint end = layout.barEnd(-3, 200, 300);
    // R = 201 + 200 · 340 / 300 = 427.67; (800 + cos 3° · R) / 2 = 613.5,
    // (600 + sin 3° · R) / 2 = 311.2.
    EXPECT_EQ(end, QPoint(614, 311));
    // Blue just inside the end and none beyond it, so the bar stops at its end.
    EXPECT_GT(countColor(image, platform::clBlue, QRect(end.x() - 4, end.y() - 2, 4, 4)), 0);
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(end.x() + 2, end.y() - 2, 4, 4)), 0);
}

// The scale maximum is 3, from the 2 at bin 1, so the huge count runs far past the picture; the
// drawing must still finish within two seconds.
TEST_F(PolarDiagramTest, ABinAboveTheScaleMaximumReachesBeyondTheDisc) {
    state().Counts[1] = 2;
    state().Counts[-1] = 2000000000;  // far beyond Smax = 3
    state().MaxBin = 1;
    QElapsedTimer clock;
    clock.start();
    const QImage& image = drawn();
    EXPECT_LT(clock.elapsed(), 2000);
    // The bar at -1° leaves the white disc and runs to the right edge.
    EXPECT_GT(countColor(image, platform::clBlue, QRect(780, 300, 20, 15)), 0);
    EXPECT_GT(countColor(image, platform::clBlue, QRect(672, 300, 20, 10)), 0);
}

TEST_F(PolarDiagramTest, ATallWindowDrawsItsBarsInward) {
    polar.resize(300, 900);
    state().Counts[90] = 10;
    state().MaxBin = 90;
    const QImage& image = drawn();
    // 27 rows from y = 300 to 326, two columns wide, and nothing on the outer side of the rim.
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(150, 300, 2, 27)), 2 * 27);
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(140, 200, 20, 99)), 0);
}

TEST_F(PolarDiagramTest, AClickRedrawsFromTheCurrentCounts) {
    drawn();
    ASSERT_EQ(countColor(polar.picture, platform::clBlue), 0);
    state().Counts[45] = 40;
    state().MaxBin = 45;
    // A click redraws from the counts as they are now, without a resize.
    QTest::mouseClick(&polar, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_GT(countColor(polar.picture, platform::clBlue), 100);
    state().clearCounts();
    // After the counts are cleared, the redraw at the new size has no bars, and the picture
    // follows the new width.
    polar.resize(801, 600);  // a resize redraws too, with its own background
    polar.Formresize();
    EXPECT_EQ(countColor(polar.picture, platform::clBlue), 0);
    EXPECT_EQ(polar.picture.size(), QSize(801, 600));
}

TEST_F(PolarDiagramTest, ExtremeSizesDrawWithinThePicture) {
    // Every bin gets a count from 821 to 1179, and bin 1 holds 1001 for the scale.
    for (int k = -179; k <= 179; ++k)
        state().Counts[k] = 1000 + k;
    state().MaxBin = 1;
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(59, 59), QSize(61, 300), QSize(4000, 2500)}) {
        polar.resize(size);
        polar.Formresize();
        // An empty size gives an empty picture, and the bitmap always matches the picture's size.
        EXPECT_EQ(polar.picture.size(), size.isEmpty() ? QSize(0, 0) : size);
        EXPECT_EQ(polar.PolarBitmap.image.size(), polar.picture.size());
    }
    EXPECT_GT(countColor(polar.picture, platform::clBlue), 1000);
}

// Checks the diagram inside the Simulation mode: where it is placed, that one tick at 20000
// particles draws bars, that Neu wipes them, and that leaving the mode removes the window.
TEST(PolarDiagramModeTest, SimulationModeShowsTheDiagramAndRedrawsItAfterEachBatch) {
    ScatteringMainWindow* main = CreateStreuwerk();
    main->Timer1->stop();
    main->showNormal();
    main->resize(1400, 900);
    QApplication::processEvents();
    ScatteringState& s = scatteringState();
    s.SpeedTested = true;
    s.ParticlesPerTick = 20000;
    main->Simulation->trigger();
    PolarDiagram* polar = main->Form1;
    ASSERT_NE(polar, nullptr);
    EXPECT_EQ(polar->left(), 0);
    EXPECT_EQ(polar->top(), 0);
    // The same placement as the menu's reset gives: the client width less 280, and the client
    // height less 15.
    EXPECT_EQ(polar->frame()->width(), s.MainClientWidth - 280);
    EXPECT_EQ(polar->frame()->height(), s.MainClientHeight - 15);
    EXPECT_FALSE(polar->frame()->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(countColor(polar->picture, platform::clBlue), 0);

    main->Panel1->SimulStartStop->click();
    // One tick with 20000 particles per tick lands enough hits for more than 50 blue pixels.
    main->Timer1Timer();
    EXPECT_GT(countColor(polar->picture, platform::clBlue), 50);
    main->Panel1->Neu->click();
    EXPECT_EQ(countColor(polar->picture, platform::clBlue), 0);

    main->Trickfil1->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The switch back to the animation mode deletes the diagram, so after the deferred deletes
    // Form1 no longer refers to a window.
    EXPECT_FALSE(main->Form1);
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This test has no fixture, so it resets the shared state itself.
    s.resetToStartValues();
}

}  // namespace
}  // namespace streuwerk
