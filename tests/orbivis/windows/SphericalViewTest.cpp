/*
 * Checks the spherical view by writing l and m into the shared program state, calling FormPaint
 * and reading pixels of the view's bitmap. The detached fixture resets the state before each test
 * and sizes the client through the resize handler. The window fixture opens the view in a child
 * window of an MDI area for window states and placement. The tests cover the plot radius, the lobe
 * directions, the blue and silver angle sketch, the caption and hint texts, the sphericalMaximum
 * function and paints at extreme sizes.
 */
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/SphericalView.h"
#include "platform/Colors.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include "ViewTestSupport.h"

#include <cmath>

namespace {

using orbivis::SphericalView;
using platform::TColor;
using viewtest::colorNear;
using viewtest::pixelAt;

class SphericalViewTest : public viewtest::DetachedView<SphericalView> {
protected:
    // Sets n to l + 1, the smallest n that allows this l, so the state stays valid for any l the
    // tests use; m is taken as given.
    void paint(int l, int m) {
        orbivis::state().n = int16_t(l + 1);
        orbivis::state().l = int16_t(l);
        orbivis::state().m = int16_t(m);
        form.FormPaint();
    }
};

TEST_F(SphericalViewTest, SWaveIsACircleOfThePlotRadius) {
    resizeClient(200, 200);
    paint(0, 0);
    // In every case in this file the radius is half the shorter side less 2: 200 / 2 − 2 = 98.
    ASSERT_EQ(form.plotRadius(), 98);
    // The painted picture must be the same image the bitmap holds, or the pixel reads below would
    // look at a different image.
    ASSERT_EQ(form.picture, image());
    // Top, right, bottom and left of the circle.
    EXPECT_EQ(pixelAt(image(), 100, 2), platform::clBlack);
    EXPECT_EQ(pixelAt(image(), 198, 100), platform::clBlack);
    EXPECT_EQ(pixelAt(image(), 100, 198), platform::clBlack);
    EXPECT_EQ(pixelAt(image(), 2, 100), platform::clBlack);
    // Along the diagonals.
    const int d = int(std::lround(98 / std::sqrt(2.0)));
    EXPECT_TRUE(colorNear(image(), 100 + d, 100 - d, platform::clBlack));
    EXPECT_TRUE(colorNear(image(), 100 - d, 100 + d, platform::clBlack));
    // Nothing black inside (but the labels): the curve keeps its
    // distance everywhere.
    const QRect xyLabel(185, 105, 15, 20), zLabel(105, 0, 10, 20);
    // Every pixel closer than 96.5 to the centre, 1.5 inside the curve, must not be black, except
    // inside the two label rectangles at the horizontal axis end and the top of the z axis.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (std::hypot(x - 100, y - 100) < 96.5 && !xyLabel.contains(x, y) && !zLabel.contains(x, y)) {
                ASSERT_NE(pixelAt(image(), x, y), platform::clBlack) << x << "," << y;
            }
}

// With m = 0 the p lobes lie on the vertical z axis; with m = −1 they lie along the horizontal xy
// axis.
TEST_F(SphericalViewTest, PLobesPointAlongTheirAxis) {
    resizeClient(200, 200);
    paint(1, 0);
    EXPECT_EQ(pixelAt(image(), 100, 2), platform::clBlack) << "lobe up the z axis";
    EXPECT_EQ(pixelAt(image(), 100, 198), platform::clBlack) << "lobe down";
    // A slack of 5 searches an 11 × 11 square, so a lobe that merely comes close to (190, 100)
    // also fails the check.
    EXPECT_FALSE(colorNear(image(), 190, 100, platform::clBlack, 5)) << "no lobe sideways";
    paint(1, -1);
    EXPECT_EQ(pixelAt(image(), 198, 100), platform::clBlack) << "lobe along xy";
    EXPECT_EQ(pixelAt(image(), 2, 100), platform::clBlack);
    EXPECT_FALSE(colorNear(image(), 100, 40, platform::clBlack, 5)) << "no lobe up";
}

TEST_F(SphericalViewTest, PlotRadiusComesFromTheShorterSide) {
    // On 100 × 300 the radius is 100 / 2 − 2 = 48, so the right end is at x = 50 + 48 = 98 on the
    // middle row 150; on 301 × 120 it is 58, and the top sits at y = 60 − 58 = 2.
    resizeClient(100, 300);
    paint(0, 0);
    EXPECT_EQ(form.plotRadius(), 48);
    EXPECT_EQ(pixelAt(image(), 98, 150), platform::clBlack);
    resizeClient(301, 120);
    paint(0, 0);
    EXPECT_EQ(form.plotRadius(), 58);
    EXPECT_EQ(pixelAt(image(), 150, 2), platform::clBlack);
}

TEST_F(SphericalViewTest, AngleSketchAxesAndTheta) {
    resizeClient(200, 200);
    paint(0, 0);
    // The line toward (154, 16), one radian above the horizontal axis.
    EXPECT_TRUE(colorNear(image(), 127, 58, platform::clBlue));
    EXPECT_TRUE(colorNear(image(), 113, 79, platform::clBlue));
    // The arc of radius 50 between that line and the z axis, not below it.
    EXPECT_TRUE(colorNear(image(), int(std::lround(100 + 50 * std::cos(1.3))),
                          int(std::lround(100 - 50 * std::sin(1.3))), platform::clBlue));
    // Angle 1.3 lies between 1 radian and the z axis at π/2, so the arc is there; 0.5 lies below
    // the line, where no arc may be.
    EXPECT_FALSE(colorNear(image(), int(std::lround(100 + 50 * std::cos(0.5))),
                           int(std::lround(100 - 50 * std::sin(0.5))), platform::clBlue));
    // Silver axes with their arrow heads.
    EXPECT_EQ(pixelAt(image(), 100, 150), platform::clSilver);
    EXPECT_EQ(pixelAt(image(), 50, 100), platform::clSilver);
    EXPECT_EQ(pixelAt(image(), 97, 3), platform::clSilver);
    EXPECT_EQ(pixelAt(image(), 197, 97), platform::clSilver);
    // The theta letter in blue right of the z axis in the upper quarter.
    bool blueLetter = false;
    // Scans a 12 × 20 box for any blue pixel, since the letter's exact shape depends on the font.
    for (int y = 50; y < 70; ++y)
        for (int x = 108; x < 120; ++x)
            blueLetter = blueLetter || pixelAt(image(), x, y) == platform::clBlue;
    EXPECT_TRUE(blueLetter);
}

TEST_F(SphericalViewTest, CaptionAndHintFollowLAndM) {
    struct Case {
        int l, m;
        const char* caption;
    };
    // l = 0, m = 0 gives the plain name and the other cases the associated one; the hint is always
    // the caption with one more leading "|".
    const Case cases[] = {{0, 0, "|Y(0,0)|^2: |Spherical Function|^2"},
                          {1, -1, "|Y(1,-1)|^2: |associated Spherical Function|^2"},
                          {19, 19, "|Y(19,19)|^2: |associated Spherical Function|^2"}};
    resizeClient(100, 100);
    for (const Case& c : cases) {
        paint(c.l, c.m);
        EXPECT_EQ(form.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form.hint(), QStringLiteral("|") + QString::fromUtf8(c.caption));
    }
}

TEST_F(SphericalViewTest, AnotherMaximisedViewStopsTheDrawing) {
    resizeClient(100, 100);
    // A MaxFenster value that is neither 0 nor this view's own 6 stands for another maximised
    // view: the caption still updates, but (50, 75) on the z axis stays white.
    orbivis::state().MaxFenster = 5;
    paint(1, 1);
    EXPECT_EQ(form.caption(), QStringLiteral("|Y(1,1)|^2: |associated Spherical Function|^2"));
    EXPECT_EQ(pixelAt(image(), 50, 75), platform::clWhite) << "no axis drawn";
}

TEST(SphericalMaximum, IsTheLargestSampledSquare) {
    // The argument starts with n, l and m; the results are squares, so the l = 19 case can only be
    // checked as positive.
    EXPECT_DOUBLE_EQ(orbivis::sphericalMaximum({1, 0, 0, 0.0, 0.0}), 1.0);
    EXPECT_DOUBLE_EQ(orbivis::sphericalMaximum({2, 1, 0, 0.0, 0.0}), 1.0);
    // (3x sqrt(1-x^2))^2 peaks at 45 degrees with 9/4.
    EXPECT_NEAR(orbivis::sphericalMaximum({3, 2, 1, 0.0, 0.0}), 2.25, 1e-12);
    EXPECT_NEAR(orbivis::sphericalMaximum({3, 2, -2, 0.0, 0.0}), 1.0, 1e-12);
    EXPECT_GT(orbivis::sphericalMaximum({20, 19, 7, 0.0, 0.0}), 0.0);
}

TEST_F(SphericalViewTest, ExtremeSizesAndStatesStayInsideThePicture) {
    // Covers an empty client, one- to three-pixel sizes and a very large one, each with m = −l, 0
    // and l; for l = 0 all three are the same state, and the picture must keep the client size
    // every time.
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {3, 2}, {2, 3}, {4000, 2500}};
    for (auto [width, height] : sizes) {
        resizeClient(width, height);
        for (int l : {0, 1, 7, 19})
            for (int m : {-l, 0, l}) {
                paint(l, m);
                ASSERT_EQ(image().size(), QSize(width, height));
            }
    }
}

// The fixture creates a new view in a shown child window of a 1600 × 1000 area, with the free
// height 900.
class SphericalWindow : public viewtest::ViewInArea<SphericalView> {};

TEST_F(SphericalWindow, StartsMinimisedAsASquareRightOfTheRadialWindow) {
    form->FormCreate();
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    orbivis::state().l = 1;
    orbivis::state().m = 1;
    form->FormPaint();
    EXPECT_EQ(form->caption(), QStringLiteral("|Y(1,1)|^2: |associated Spherical Function|^2"))
        << "the caption follows while minimised";
    form->setWindowState(platform::WindowState::Normal);
    // Once restored, the minimised window takes a 280 × 280 frame at x = two fifths of the screen
    // width plus 10 and y = 600.
    EXPECT_EQ(form->frame()->geometry(), QRect(platform::screenWidth() * 2 / 5 + 10, 600, 280, 280));
}

TEST_F(SphericalWindow, ResizeRequestsARedrawAndKeepsMaxFenster) {
    orbivis::state().NeuKugel = 0;
    // setClientSize alone, with no explicit resize event, must raise NeuKugel and resize the
    // bitmap.
    form->setClientSize(220, 200);
    EXPECT_EQ(orbivis::state().NeuKugel, 1);
    EXPECT_EQ(form->bitmap().image.size(), QSize(220, 200));
    form->setWindowState(platform::WindowState::Maximized);
    // The window state change reaches the view through queued events, so they are processed before
    // MaxFenster is read: 6 while maximised, 0 again once restored.
    QCoreApplication::processEvents();
    EXPECT_EQ(orbivis::state().MaxFenster, 6);
    form->setWindowState(platform::WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(orbivis::state().MaxFenster, 0);
}

}  // namespace
