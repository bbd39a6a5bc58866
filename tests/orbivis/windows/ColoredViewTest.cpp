/*
 * Tests the false-colour picture of |psi|^2. A reference painter, plainColoredPicture, walks one
 * quarter point by point. The threaded paintColoredQuarter and the window's own FormPaint must
 * match it pixel for pixel, over thread counts, states, threshold edge cases and window sizes.
 * Other tests check the colour table, the class rule, the scan for maxima, the frame's ticks and
 * labels, and the redraw requests and maximisation flags kept in the shared ProgramState. Every
 * picture reads the global state, so each test sets it with resetState or setState first.
 */
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/DotIntensityView.h"
#include "platform/Colors.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/Screen.h"
#include "platform/numbers/Numbers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

#include "ViewTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using orbivis::ColoredView;
using orbivis::WaveKernel;
using platform::TColor;
using viewtest::pixelAt;
using viewtest::setState;

// The false-colour quarter drawn by the plain loops, point after point
// with the canvas, on a black picture CW by B: what every speed-up of the
// window must reproduce. Classes beyond the table take its last colour.
QImage plainColoredPicture(int CW, int B, double maxR, double N);

// Derives the reference maxima from a window of radii. It runs from (l-1)^2-1 when l > 1, else
// from 0, up to (l+1)^2+1, capped at 400. For l = 2 that is 0 .. 10, the window the maxima test
// expects for n = 3. The normaliser maxR*maxP*1.001 keeps the peak at 10/1.001 = 9.99, so class 9.
QImage plainColoredPicture(int CW, int B) {
    const orbivis::ProgramState& s = orbivis::state();
    const double rmax = std::min((s.l + 1) * (s.l + 1) + 1, 400);
    const viewtest::PlainMaxima maxima =
        viewtest::plainMaxima(s.kernel(), s.l > 1 ? (s.l - 1) * (s.l - 1) - 1 : 0, rmax);
    return plainColoredPicture(CW, B, maxima.maxR, maxima.maxR * maxima.maxP * 1.001);
}

// The same with the given radial threshold maxR / 10 and normaliser N.
QImage plainColoredPicture(int CW, int B, double maxR, double N) {
    // State, kernel and colour table are read fresh on each call, so the picture follows whatever
    // setState left behind.
    const orbivis::ProgramState& s = orbivis::state();
    platform::Bitmap bitmap(CW, B);
    platform::Canvas& canvas = bitmap.canvas;
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clBlack;
    // The rectangle reaches past CW by B, so the whole bitmap starts black; points of class 0 are
    // never written and stay black.
    canvas.rectangle(0, 0, CW + 10, B + 40);
    const int W2 = CW / 2, B2 = B / 2;
    // P is pixels per length unit: the smaller half-size times Zoom / 4. For a 300 by 300 picture
    // at S = 3 the view tests expect 50 px per a0.
    const double P = (W2 < B2 ? W2 : B2) * s.Zoom / 4;
    WaveKernel kernel = s.kernel();
    const orbivis::ColorTable& table = orbivis::coloredScaleColors();

    // Descending loops over the top-left quarter, one column and one row past the centre. Each
    // point is mirrored into the other three quarters. With an odd CW or B the mirrored columns or
    // rows coincide with the loop's own, so the order decides which colour stays.
    for (int i = W2 + 1; i >= 0; --i)
        for (int j = B2 + 1; j >= 0; --j) {
            const int d2 = (j - B2) * (j - B2) + (i - W2) * (i - W2);
            kernel.Radius = std::sqrt(double(d2)) / P;
            double v = kernel.RadialFkt() * kernel.RadialFkt();
            // Skips points whose 10 R^2 does not exceed maxR, that is R^2 at or below a tenth of
            // the radial maximum. Written negated, so a NaN R^2 is skipped as well.
            if (!(10 * v > maxR))
                continue;
            // On the centre row the offset ratio would divide by zero, so the angle is pi/2 there.
            // Elsewhere the angle is taken from the vertical axis.
            const double Winkel = j == B2 ? 1.5707963267948966 : std::atan(double(i - W2) / double(j - B2));
            kernel.CosTheta = std::cos(Winkel);
            v = v * (kernel.LegendreFkt() * kernel.LegendreFkt());
            // The class is 10 v / N truncated. For example v = 0.25 N gives 2.5, which is class 2.
            // Class 0 draws nothing, and classes above 13 use the table's last entry.
            const double c = std::trunc(10 * v / N);
            if (c > 0) {
                const TColor color = table[size_t(std::min(c, 13.0))];
                canvas.setPixel(i, j, color);
                canvas.setPixel(CW - i, j, color);
                canvas.setPixel(CW - i, B - j, color);
                canvas.setPixel(i, B - j, color);
            }
        }
    return bitmap.image;
}

// Fixture for a ColoredView not placed in any window. SetUp loads the scale colours into the
// form's table before each test.
class ColoredViewTest : public viewtest::DetachedView<ColoredView> {
protected:
    void SetUp() override {
        DetachedView::SetUp();
        form.Farbtabelle = orbivis::coloredScaleColors();
    }
};

TEST(ColorScale, TableHoldsTheClassesThenMaroonAndWhite) {
    const orbivis::ColorTable& table = orbivis::coloredScaleColors();
    const TColor expected[14] = {0x000000, 0x800000, 0xFF0000, 0x808000, 0x008000, 0x008080, 0x00FF00,
                                 0x00FFFF, 0x0000FF, 0x000080, 0x000080, 0x000080, 0xFFFFFF, 0xFFFFFF};
    for (size_t k = 0; k < 14; ++k)
        EXPECT_EQ(table[k], expected[k]) << "index " << k;
}

// Boundary cases of colorClass. Exactly 0.1 is class 1 and just below is 0. A ratio of 1.4 or
// more, up to 5e300/1e-10, is capped at 13. NaN gives 0. Only the ratio v/N counts: 2/8 gives 2.
TEST(ColorScale, ClassIsTenTimesTheShareTruncated) {
    struct Case {
        double v, N;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{0.1, 1.0, 1},  // exactly 10 % is navy
                          {0.0999999, 1.0, 0}, {0.0, 1.0, 0},   {0.25, 1.0, 2},   {0.95, 1.0, 9},
                          {1.0, 1.0, 10},      {1.25, 1.0, 12}, {1.399, 1.0, 13}, {1.4, 1.0, 13},
                          {5e300, 1e-10, 13},  {nan, 1.0, 0},   {2.0, 8.0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(orbivis::colorClass(c.v, c.N), c.expected) << c.v << " / " << c.N;
}

TEST(ColoredMaxima, ScanTheWindowOfL) {
    // l = 0: r = 0 .. 2 (201 radii) and theta = 0 .. 3.5 (117 angles).
    const orbivis::ColoredMaxima s = orbivis::coloredMaxima({1, 0, 0, 0.0, 0.0});
    EXPECT_DOUBLE_EQ(s.maxR, 1.0);
    EXPECT_DOUBLE_EQ(s.maxP, 1.0);
    // The evaluation count is radii plus angles. A radius step of 0.01 gives 201 radii on 0 .. 2,
    // 1001 on 0 .. 10 and 7701 on 323 .. 400. The 117 angles are the same in each case.
    EXPECT_NEAR(s.evaluations, 201 + 117, 1);
    EXPECT_GT(s.scanEndAngle, 3.5);
    // n = 3, l = 2: r from 0 to 10, R^2 = r^4 e^(-2r/3) peaks at r = 6.
    const orbivis::ColoredMaxima d = orbivis::coloredMaxima({3, 2, 0, 0.0, 0.0});
    EXPECT_NEAR(d.maxR, std::pow(6.0, 4) * std::exp(-4.0), 1e-9);
    EXPECT_NEAR(d.evaluations, 1001 + 117, 1);
    // n = 20, l = 19: the window (l-1)^2 - 1 = 323 .. 400 holds the peak r = 380.
    const orbivis::ColoredMaxima outer = orbivis::coloredMaxima({20, 19, 19, 0.0, 0.0});
    const double peak = std::pow(380.0, 19) * std::exp(-19.0);
    // At n = 20 the peak R^2 is near 1e98, so the check compares a ratio rather than a difference.
    EXPECT_NEAR(outer.maxR / (peak * peak), 1.0, 1e-9);
    EXPECT_NEAR(outer.evaluations, 7701 + 117, 1);
}

struct QuarterCase {
    int n, l, m, S;
    int CW, B;
};

class ColoredQuarter : public ::testing::TestWithParam<QuarterCase> {};

// The threaded painter must reproduce the reference for 1, 2, 3 and 7 threads. The bitmap is
// filled black before each run, as in the reference.
TEST_P(ColoredQuarter, EveryThreadCountGivesThePlainPicture) {
    const QuarterCase c = GetParam();
    orbivis::resetState();
    setState(c.n, c.l, c.m, c.S);
    const QImage expected = plainColoredPicture(c.CW, c.B);
    const orbivis::ProgramState& s = orbivis::state();
    const orbivis::ColoredMaxima maxima = orbivis::coloredMaxima(s.kernel());
    const int W2 = c.CW / 2, B2 = c.B / 2;
    const double P = (W2 < B2 ? W2 : B2) * s.Zoom / 4;
    int coloured = 0;
    for (unsigned threads : {1u, 2u, 3u, 7u}) {
        platform::Bitmap bitmap(c.CW, c.B);
        bitmap.image.fill(platform::toQRgb(platform::clBlack));
        orbivis::paintColoredQuarter(bitmap.image, s.kernel(), c.CW, c.B, P, maxima.maxR,
                                     maxima.maxR * maxima.maxP * 1.001, orbivis::coloredScaleColors(), threads);
        ASSERT_EQ(bitmap.image, expected) << threads << " threads";
        coloured = 0;
        for (int y = 0; y < c.B; ++y)
            for (int x = 0; x < c.CW; ++x)
                coloured += pixelAt(bitmap.image, x, y) != platform::clBlack;
    }
    // Pictures of 20 pixels or less may hold no lit point, so the lit count is checked only above
    // that size.
    if (c.CW > 20 && c.B > 20) {
        EXPECT_GT(coloured, 0) << "a picture to compare";
    }
}

// The cases include odd widths and heights (centres off the pixel grid), pictures of 2x1 and 1x7
// pixels, and the largest states at n = 20.
INSTANTIATE_TEST_SUITE_P(States, ColoredQuarter,
                         ::testing::Values(QuarterCase{1, 0, 0, 3, 240, 240}, QuarterCase{2, 1, 0, 10, 301, 227},
                                           QuarterCase{4, 2, -1, 42, 180, 331}, QuarterCase{5, 3, 2, 20, 400, 300},
                                           QuarterCase{20, 0, 0, 8, 321, 200}, QuarterCase{20, 0, 0, 400, 320, 201},
                                           QuarterCase{20, 19, 19, 400, 260, 261}, QuarterCase{20, 1, 0, 30, 151, 150},
                                           QuarterCase{3, 1, 1, 1, 2, 1}, QuarterCase{2, 1, 0, 3, 1, 7}));

// Every valid state up to n = 6 on its automatic scale, and the largest
// states, each against the plain loops' picture.
TEST(ColoredQuarterStates, EveryStateUpToSixAndTheLargestAreThePlainPicture) {
    constexpr int kWidth = 150, kHeight = 110;
    auto check = [&](int n, int l, int m) {
        orbivis::resetState();
        // The automatic scale is S = 3n^2 - l(l+1), clamped to 1 .. 400. For n = 2, l = 1 that
        // gives 12 - 2 = 10; for n = 20, l = 0 it gives 1200, clamped to 400.
        setState(n, l, m, std::clamp(3 * n * n - l * (l + 1), 1, 400));
        const orbivis::ProgramState& s = orbivis::state();
        const orbivis::ColoredMaxima maxima = orbivis::coloredMaxima(s.kernel());
        // Each case uses two threads; the thread counts themselves are covered by ColoredQuarter.
        const double P = std::min(kWidth / 2, kHeight / 2) * s.Zoom / 4;
        platform::Bitmap bitmap(kWidth, kHeight);
        bitmap.image.fill(platform::toQRgb(platform::clBlack));
        orbivis::paintColoredQuarter(bitmap.image, s.kernel(), kWidth, kHeight, P, maxima.maxR,
                                     maxima.maxR * maxima.maxP * 1.001, orbivis::coloredScaleColors(), 2);
        ASSERT_EQ(bitmap.image, plainColoredPicture(kWidth, kHeight)) << n << l << m;
    };
    for (int n = 1; n <= 6; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                check(n, l, m);
    for (int l : {0, 1, 10, 18, 19})
        check(20, l, l / 2);
}

// Points whose R^2 lies right at the radial threshold, or whose value
// right at the edge of a colour class: the fast bounds cannot settle them.
TEST(ColoredQuarterStates, PointsAtAThresholdGetThePlainDecision) {
    // Each chosen point has j different from B2, so the atan below never divides by zero.
    constexpr int kWidth = 150, kHeight = 110, W2 = kWidth / 2, B2 = kHeight / 2;
    struct State {
        int n, l, m, S;
    };
    // l = 0 takes its class from R^2 alone.
    for (const State& state : {State{4, 2, 1, 42}, State{3, 0, 0, 27}}) {
        orbivis::resetState();
        setState(state.n, state.l, state.m, state.S);
        const orbivis::ProgramState& s = orbivis::state();
        const double P = std::min(W2, B2) * s.Zoom / 4;
        const orbivis::ColoredMaxima maxima = orbivis::coloredMaxima(s.kernel());
        const double normaliser = maxima.maxR * maxima.maxP * 1.001;
        auto compare = [&](double maxR, double N, const char* what, int i, int j) {
            platform::Bitmap bitmap(kWidth, kHeight);
            bitmap.image.fill(platform::toQRgb(platform::clBlack));
            orbivis::paintColoredQuarter(bitmap.image, s.kernel(), kWidth, kHeight, P, maxR, N,
                                         orbivis::coloredScaleColors(), 2);
            ASSERT_EQ(bitmap.image, plainColoredPicture(kWidth, kHeight, maxR, N))
                << what << " at " << i << "," << j << " l=" << state.l;
        };
        int edges = 0;
        for (const auto& [i, j] :
             {std::pair{W2 - 17, B2 - 9}, {W2 - 5, B2 - 31}, {W2 - 40, B2 - 2}, {3, 7}, {W2 - 1, 1}}) {
            WaveKernel kernel = s.kernel();
            // The same radius and angle as the reference computes, so R2 and v are the very values
            // it tests against.
            kernel.Radius = std::sqrt(double((j - B2) * (j - B2) + (i - W2) * (i - W2))) / P;
            const double R2 = kernel.RadialFkt() * kernel.RadialFkt();
            kernel.CosTheta = std::cos(std::atan(double(i - W2) / double(j - B2)));
            const double v = R2 * (kernel.LegendreFkt() * kernel.LegendreFkt());
            ASSERT_GT(v, 0.0);
            // 10 R^2 just above maxR: the point is drawn, by a hair; at
            // maxR itself it is not.
            compare(std::nextafter(10.0 * R2, 0.0), normaliser, "below the radial threshold", i, j);
            compare(10.0 * R2, normaliser, "at the radial threshold", i, j);
            // 10 v / N just reaching class 3.
            double N = 10.0 * v / 3.0;
            while (orbivis::colorClass(v, N) < 3)
                N = std::nextafter(N, 0.0);
            // Counts the points where the next smaller v falls back to class 2, that is where v
            // lies exactly on the edge of a class. At least one such point is required per state.
            edges += orbivis::colorClass(std::nextafter(v, 0.0), N) == 2;
            // A maxR of 0 lets every point with R^2 > 0 through, so only the class decision is
            // tested.
            compare(0.0, N, "class edge", i, j);
        }
        EXPECT_GT(edges, 0) << "a value right at a class edge, l=" << state.l;
    }
}

struct PictureCase {
    int n, l, m, S;
    int width, height;
};

// Pictures made by the window itself. The panel at the bottom takes 27 pixels of the client
// height.
class ColoredPicture : public ColoredViewTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ColoredPicture, InsideTheFrameIsThePlainLoopsPicture) {
    const PictureCase c = GetParam();
    setState(c.n, c.l, c.m, c.S);
    resizeClient(c.width, c.height);
    form.FormPaint();
    const int B = c.height - 27;
    ASSERT_EQ(form.BildHoehe, B);
    ASSERT_EQ(image().size(), QSize(c.width, B));
    // The form's stored picture must be the image shown on screen.
    EXPECT_EQ(form.picture, image());
    const QImage expected = plainColoredPicture(c.width, B);
    // Away from the axes, ticks and labels of the frame.
    for (int y = 14; y < B - 35; ++y)
        for (int x = 30; x < c.width - 35; ++x)
            ASSERT_EQ(image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(States, ColoredPicture,
                         ::testing::Values(PictureCase{1, 0, 0, 3, 300, 327}, PictureCase{2, 1, 1, 10, 401, 250},
                                           PictureCase{4, 3, -2, 42, 200, 360}));

TEST_F(ColoredViewTest, OneSFallsOffFromMaroonThroughTheScaleToBlack) {
    setState(1, 0, 0, 3);
    // 50 px per a0 is 150 half-pixels times Zoom / 4.
    resizeClient(300, 327);  // picture 300 by 300, centre (150, 150), 50 px per a0
    form.FormPaint();
    EXPECT_EQ(pixelAt(image(), 150, 150), platform::clMaroon) << "about 99.9 % at the nucleus";
    // |psi|^2 = e^(-2r): the class of each ring along the horizontal axis,
    // outward from the centre, never rises; every class appears in turn.
    const orbivis::ColorTable& table = orbivis::coloredScaleColors();
    // Starts at 9, the highest class, so the first ring may have any class.
    int previous = 9;
    std::vector<bool> seen(10, false);
    for (int x = 151; x < 260; ++x) {
        const TColor color = pixelAt(image(), x, 150);
        int klass = -1;
        // Looks the pixel's colour up among classes 0 .. 9. An unmatched colour leaves -1 and
        // fails the assertion.
        for (int k = 0; k <= 9; ++k)
            if (table[size_t(k)] == color)
                klass = k;
        ASSERT_GE(klass, 0) << "x = " << x;
        EXPECT_LE(klass, previous) << "x = " << x;
        previous = klass;
        seen[size_t(klass)] = true;
    }
    for (int k = 0; k <= 9; ++k)
        EXPECT_TRUE(seen[size_t(k)]) << "class " << k;
    // 10 % of the maximum: e^(-2r) = 0.1001 at r = 1.151 a0, 57.6 px out.
    EXPECT_EQ(pixelAt(image(), 150 + 57, 150), platform::clNavy);
    EXPECT_EQ(pixelAt(image(), 150 + 58, 150), platform::clBlack);
    EXPECT_EQ(pixelAt(image(), 150, 150 - 57), platform::clNavy);
}

TEST_F(ColoredViewTest, TwoPZeroHasLobesOnTheZAxisOnly) {
    setState(2, 1, 0, 10);
    // 20 px per a0, so r = 2 lies 40 px from the centre.
    resizeClient(400, 427);  // centre (200, 200), 20 px per a0
    form.FormPaint();
    // |psi|^2 ~ r^2 e^(-r) cos^2 theta peaks at r = 2 on the z axis.
    EXPECT_EQ(pixelAt(image(), 200, 200 - 40), platform::clMaroon);
    EXPECT_EQ(pixelAt(image(), 200, 200 + 40), platform::clMaroon);
    // On the horizontal axis cos theta is 0, so every point there is black.
    for (int x = 30; x < 370; ++x)
        ASSERT_EQ(pixelAt(image(), x, 200), platform::clBlack) << "on the horizontal axis, x = " << x;
    EXPECT_EQ(pixelAt(image(), 240, 200 - 3), platform::clBlack) << "near the horizontal axis";
}

TEST_F(ColoredViewTest, FrameTicksAndUnitLabelsOnThePicture) {
    setState(1, 0, 0, 7);
    resizeClient(400, 327);
    form.FormPaint();
    // 327 minus the 27-pixel panel.
    const int B = 300;
    const double P = orbivis::state().PixelProEinheit;
    // With S = 7, P is min(200, 150) * Zoom / 4 = 150 / 7.
    EXPECT_DOUBLE_EQ(P, 150.0 / 7);
    for (int x : {0, 100, 399})
        EXPECT_EQ(pixelAt(image(), x, B - 18), platform::clYellow) << "bottom axis, x = " << x;
    for (int y : {20, 100, 299})
        EXPECT_EQ(pixelAt(image(), 22, y), platform::clYellow) << "left axis, y = " << y;
    const orbivis::DotIntensityTicks ticks = orbivis::dotIntensityTicks(7);
    for (int k = ticks.first; k <= ticks.last; ++k) {
        // Tick offset in pixels, truncated like the window's own drawing. Ticks are looked for at
        // row B-16 and column 19, and only inside the picture.
        const int u = int(platform::Trunc(k * ticks.spacing * P));
        if (200 + u >= 0 && 200 + u < 400) {
            EXPECT_EQ(pixelAt(image(), 200 + u, B - 16), platform::clYellow) << "k = " << k;
        }
        // Only the ticks for k >= 0 on the upward half of the left axis are checked.
        if (k >= 0 && 150 - u >= 0) {
            EXPECT_EQ(pixelAt(image(), 19, 150 - u), platform::clYellow) << "k = " << k;
        }
    }
    // True when any pixel of the rectangle [x0,x1) x [y0,y1) is red, that is when a unit label
    // lies there.
    auto redIn = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixelAt(image(), x, y) == platform::clRed)
                    return true;
        return false;
    };
    EXPECT_TRUE(redIn(370, B - 32, 400, B - 18)) << "r [a0] at the bottom right";
    EXPECT_TRUE(redIn(20, 0, 50, 14)) << "r [a0] at the top left";
    EXPECT_FALSE(redIn(300, 30, 360, 100)) << "far from the nucleus";
}

TEST_F(ColoredViewTest, ResizeBlanksRequestsARedrawAndFollowsTheMaximisedView) {
    setState(1, 0, 0, 3);
    resizeClient(200, 227);
    form.FormPaint();
    ASSERT_NE(pixelAt(image(), 100, 100), platform::clBlack);
    orbivis::ProgramState& s = orbivis::state();
    // Clears the redraw request and marks this view as the maximised one (3), so the resize's
    // effect on both can be seen.
    s.NeuFarbig = 0;
    s.MaxFenster = 3;
    resizeClient(150, 127);
    EXPECT_EQ(s.NeuFarbig, 1);
    // MaxFenster 3, this view's own maximisation, is cleared by the resize; another value, such as
    // 2 below, is kept.
    EXPECT_EQ(s.MaxFenster, 0) << "no longer maximised";
    EXPECT_EQ(form.BildHoehe, 100);
    ASSERT_EQ(image().size(), QSize(150, 100));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_EQ(pixelAt(image(), x, y), platform::clBlack);
    EXPECT_EQ(form.picture, image());
    // The panel keeps its 27 pixels at the bottom and takes the full width.
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 100, 150, 27));
    s.MaxFenster = 2;
    resizeClient(160, 127);
    EXPECT_EQ(s.MaxFenster, 2) << "another view's maximisation stays";
}

TEST_F(ColoredViewTest, ClickOnThePictureResizesClickOnTheScaleDoesNot) {
    resizeClient(200, 227);
    form.FormPaint();
    orbivis::state().NeuFarbig = 0;
    // Label5 is one of the scale's labels. A release on it must not request a new picture; a
    // release on Image1 must.
    QWidget* scale = testsupport::find<platform::Label>(&form, QStringLiteral("Label5"));
    QMouseEvent onScale(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(scale, &onScale);
    EXPECT_EQ(orbivis::state().NeuFarbig, 0);
    QMouseEvent onPicture(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(form.Image1, &onPicture);
    EXPECT_EQ(orbivis::state().NeuFarbig, 1);
    EXPECT_EQ(pixelAt(image(), 100, 100), platform::clBlack) << "blanked";
}

TEST_F(ColoredViewTest, AnotherMaximisedViewStopsTheDrawing) {
    resizeClient(100, 127);
    // 2 marks another view as maximised, so FormPaint draws nothing; 3 is this view and draws.
    orbivis::state().MaxFenster = 2;
    form.FormPaint();
    EXPECT_EQ(pixelAt(image(), 22, 50), platform::clBlack) << "no frame drawn";
    orbivis::state().MaxFenster = 3;
    form.FormPaint();
    EXPECT_EQ(pixelAt(image(), 22, 50), platform::clYellow);
}

TEST_F(ColoredViewTest, ExtremeSizesAndEverySizeOfTheCoordinateSystem) {
    // Includes sizes at and below the panel's 27 pixels. These give an empty picture, while
    // BildHoehe stays height-27 even when negative.
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {1, 27}, {2, 28}, {5, 29}, {30, 10}, {3, 400}, {4000, 2500}};
    for (auto [width, height] : sizes) {
        setState(20, 19, -19, 400);
        resizeClient(width, height);
        form.FormPaint();
        const QSize picture = width > 0 && height > 27 ? QSize(width, height - 27) : QSize(0, 0);
        ASSERT_EQ(image().size(), picture) << width << "x" << height;
        EXPECT_EQ(form.BildHoehe, height - 27);
        // A small state drawn after each size checks that the form still paints after an extreme
        // size.
        setState(1, 0, 0, 1);
        form.FormPaint();
    }
    resizeClient(120, 127);
    for (int S = 1; S <= 400; ++S) {
        // Cycles n over 1 .. 20 with l = (S/20) mod n, which is always valid for that n, so every
        // S from 1 to 400 is drawn once.
        const int n = 1 + S % 20;
        setState(n, (S / 20) % n, 0, S);
        form.FormPaint();
        ASSERT_EQ(pixelAt(image(), 22, 50), platform::clYellow) << "S = " << S;
    }
}

TEST_F(ColoredViewTest, EveryValidStateUpToTwentyDrawsItsFrame) {
    resizeClient(41, 63);  // picture 41 x 36
    for (int n = 1; n <= 20; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                setState(n, l, m, std::clamp(3 * n * n - l * (l + 1), 1, 400));
                form.FormPaint();
                // Column 40 of row 36-18 lies on the bottom axis for this 41 by 36 picture.
                ASSERT_EQ(pixelAt(image(), 40, 36 - 18), platform::clYellow) << n << " " << l << " " << m;
            }
}

TEST(ColoredWindow, StartsMinimisedWithItsScaleAndRequestsItsPicture) {
    QMdiArea area;
    auto* form = viewtest::openInArea<ColoredView>(area);
    form->FormCreate();
    const int w = platform::screenWidth();
    // The window opens minimised, yet creation has already asked for a picture, since NeuFarbig is
    // 1.
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    EXPECT_EQ(orbivis::state().NeuFarbig, 1) << "sized at creation";
    EXPECT_EQ(form->Farbtabelle, orbivis::coloredScaleColors());
    EXPECT_EQ(form->caption(), QStringLiteral("Colored Representation of |Psi|^2"));
    EXPECT_EQ(form->hint(), QStringLiteral("Colored Representation"));
    form->setWindowState(platform::WindowState::Normal);
    // In the normal state the frame takes the middle third of the screen width, less 5 pixels, and
    // is 595 high.
    EXPECT_EQ(form->frame()->geometry(), QRect(w / 3, 0, w / 3 - 5, 595));
    EXPECT_EQ(form->BildHoehe, form->clientHeight() - 27);
    EXPECT_EQ(form->Panel1->height(), 27);
    EXPECT_EQ(form->Panel1->geometry().bottom(), form->clientHeight() - 1);
    EXPECT_EQ(form->Panel1->frameShadow(), QFrame::Sunken);

    struct Expected {
        const char* name;
        int left, width;
        const char* caption;
        TColor color, text;
        const char* hint;
    };
    // The ten scale labels from left to right, each with its colour, its text colour and a hint
    // with its percentage band.
    const Expected labels[] = {
        {"Label1", 90, 24, "0-10", platform::clBlack, platform::clWhite, "0-10% des Maximalwertes"},
        {"Label2", 114, 16, "20", platform::clNavy, platform::clWhite, "11-20% des Maximalwertes"},
        {"Label3", 130, 16, "30", platform::clBlue, platform::clWhite, "21-30% des Maximalwertes"},
        {"Label4", 146, 16, "40", platform::clTeal, platform::clWhite, "31-40% des Maximalwertes"},
        {"Label5", 162, 16, "50", platform::clGreen, platform::clBlack, "41-50% des Maximalwertes"},
        {"Label6", 178, 16, "60", platform::clOlive, platform::clBlack, "51-60% des Maximalwertes"},
        {"Label7", 194, 16, "70", platform::clLime, platform::clBlack, "61-70% des Maximalwertes"},
        {"Label8", 210, 16, "80", platform::clYellow, platform::clBlack, "71-80% des Maximalwertes"},
        {"Label9", 226, 16, "90", platform::clRed, platform::clBlack, "81-90% des Maximalwertes"},
        {"Label10", 242, 18, "100", platform::clMaroon, platform::clBlack, "91-100% des Maximalwertes"},
    };
    for (const Expected& e : labels) {
        auto* label = testsupport::find<platform::Label>(form->Panel1, QString::fromLatin1(e.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), QRect(e.left, 4, e.width, 20)) << e.name;
        EXPECT_EQ(label->caption(), QString::fromLatin1(e.caption)) << e.name;
        EXPECT_EQ(platform::fromQRgb(label->palette().color(QPalette::Window).rgb()), e.color) << e.name;
        EXPECT_EQ(platform::fromQRgb(label->palette().color(QPalette::WindowText).rgb()), e.text) << e.name;
        EXPECT_EQ(label->toolTip(), QString::fromLatin1(e.hint)) << e.name;
        EXPECT_EQ(platform::hintOf(label), QString::fromLatin1(e.hint)) << e.name;
        EXPECT_EQ(label->font().pixelSize(), 11) << e.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << e.name;
    }
    auto* title = testsupport::find<platform::Label>(form->Panel1, QStringLiteral("Label11"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->caption(), QStringLiteral("Scale of Colors(%):"));
    EXPECT_EQ(title->geometry(), QRect(9, 0, 72, 25));
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->toolTip().isEmpty());
}

TEST(ColoredWindow, MaximisedItIsTheOnlyViewThatDraws) {
    QMdiArea area;
    auto* form = viewtest::openInArea<ColoredView>(area, 600, QSize(1000, 700));
    form->FormCreate();
    form->setWindowState(platform::WindowState::Maximized);
    // 3 in MaxFenster marks this view as the maximised one; the normal state clears it to 0.
    EXPECT_EQ(orbivis::state().MaxFenster, 3);
    form->setWindowState(platform::WindowState::Normal);
    EXPECT_EQ(orbivis::state().MaxFenster, 0);
    form->setWindowState(platform::WindowState::Minimized);
    // Painting while minimised must leave the maximisation flag at 0.
    form->FormPaint();  // minimised: nothing drawn, nothing breaks
    EXPECT_EQ(orbivis::state().MaxFenster, 0);
}

}  // namespace
