/*
 * Tests the window that draws a relief of |psi|^2: the clipped line drawing, the batched radial
 * function, and the helpers for rows, width, screen heights and maxima are each checked alone. The
 * window's fast paths (reliefDensities with drawRelief, drawReliefAsComputed and reliefScreenYs)
 * are then compared pixel for pixel with plainRelief, a reference drawn with plain loops on the
 * canvas, at several thread counts. The ThreeDView fixture paints the real window and checks the
 * axes, the shape of a few states, resizing and extreme sizes. All drawing reads the global
 * orbivis::state(), so each test calls setState before it paints.
 */
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialBatch.h"
#include "orbivis/windows/ClippedLine.h"
#include "orbivis/windows/ReliefView.h"
#include "platform/Colors.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include "ViewTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>

namespace {

using orbivis::ReliefView;
using orbivis::WaveKernel;
using platform::TColor;
using viewtest::colorNear;
using viewtest::pixelAt;
using viewtest::setState;

// Topmost pixel of `color` in the columns x0 .. x1 at or below row y0
// (-1 if none).
int topmost(const QImage& image, int x0, int x1, int y0, TColor color) {
    // Rows are the outer loop, so the first hit is the topmost pixel in the band.
    for (int y = y0; y < image.height(); ++y)
        for (int x = x0; x <= x1; ++x)
            if (pixelAt(image, x, y) == color)
                return y;
    return -1;
}

// The relief drawn by the plain loops with the canvas, in black over what
// `bitmap` holds: what every speed-up of the window must reproduce.
void plainRelief(platform::Bitmap& bitmap, int CW, int CH) {
    // Reads the global state, so setState must be called before this reference is drawn.
    const orbivis::ProgramState& s = orbivis::state();
    platform::Canvas& canvas = bitmap.canvas;
    canvas.pen.color = platform::clBlack;
    const int W2 = CW / 2, H2 = CH / 2;
    // P is the number of pixels per unit radius: a quarter of the smaller half side, times Zoom; a
    // 400 x 300 client gives 150 * Zoom / 4.
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4;
    WaveKernel kernel = s.kernel();

    // The radius window for the maxima scan reaches (l + 2)^2 + 1, or the state's size if that is
    // larger; for l = 0 and size 3 it is 0 .. 5.
    double rmax = (s.l + 2) * (s.l + 2) + 1;
    if (s.size() > rmax)
        rmax = s.size();
    // The scan starts at (l - 1)^2 - 1 for l > 1 and at 0 otherwise.
    const viewtest::PlainMaxima maxima = viewtest::plainMaxima(kernel, s.l > 1 ? (s.l - 1) * (s.l - 1) - 1 : 0, rmax);
    const double maxR = maxima.maxR, maxP = maxima.maxP;
    // No density exceeds maxR * maxP, so with 0.1 % headroom the highest peak stays just under a
    // third of the client height.
    const double N = maxR * maxP * 1.001;
    const double hs = (CH / N) / 3;
    // Profiles run over i = 5 .. xmax - 5, so even a wide window stops at column 1395.
    const int xmax = CW >= 1400 ? 1400 : CW;

    // The horizon holds, for each column, the smallest screen y drawn so far; it starts at CH,
    // below every point. Column c is stored at index c + 10.
    std::vector<int> horizon(size_t(H2 + 1400 + 20), CH);  // columns -10 .. H2 + 1409
    int rowlimit = ((CH + H2) / 2) + 3;
    for (int j = CH; j >= 0; --j) {
        if (!(((j + H2) / 2) + 1 < rowlimit))
            continue;
        rowlimit = (j + H2) / 2;
        // The pen starts one pixel above the row's base line, at the screen x that column i = 0
        // would have.
        canvas.moveTo(H2 - j / 2 - H2 / 2, ((j + H2) / 2) - 1);
        for (int i = 5; i <= xmax - 5; ++i) {
            // Polar coordinates of the grid point relative to the centre (W2, H2): the radius is
            // the distance divided by P, and the angle is taken against the depth axis.
            const int d2 = (j - H2) * (j - H2) + (i - W2) * (i - W2);
            kernel.Radius = std::sqrt(double(d2)) / P;
            // On the centre row j == H2 the angle is set to pi/2 (cos 0) instead of dividing by
            // zero.
            const double Winkel = j == H2 ? 1.5707963267948966 : std::atan(double(i - W2) / double(j - H2));
            kernel.CosTheta = std::cos(Winkel);
            const double R = kernel.RadialFkt(), Y = kernel.LegendreFkt();
            const double v = (R * R) * (Y * Y);
            // A skipped point leaves the pen where it is, so the next visible point is joined
            // straight from the last one.
            if (v == 0.0 || std::isnan(v))  // no number (0 pixels per unit) draws nothing either
                continue;
            // Example: base 100, v = 1, hs = 30 gives ys = 70; the value is truncated toward zero,
            // not floored.
            const int ys = int(std::trunc(((j + H2) / 2) - v * hs));
            // Each row further back shifts the profile half a pixel per j, so row j - 2 uses
            // column c + 1; the screen x is c - H2 / 2.
            const int c = H2 + i - j / 2;
            // Rows run front to back, so a point is visible only if it rises above every earlier
            // point in its column. Hidden points only move the pen, which cuts the line there.
            if (horizon[size_t(c + 10)] > ys) {
                canvas.lineTo(c - H2 / 2, ys);
                horizon[size_t(c + 10)] = ys;
            } else {
                canvas.moveTo(c - H2 / 2, ys);
            }
        }
    }
}

// Detached ReliefView fixture that supplies the form, image() and resizeClient used by the TEST_F
// cases below.
class ThreeDView : public viewtest::DetachedView<ReliefView> {};

// drawClippedLine must set exactly the in-picture pixels that walkLine visits over the full,
// unclipped line: for random endpoints, for endpoints a million pixels away and for tie slopes.
TEST(ClippedLine, SetsExactlyTheWalkedPixelsInsideThePicture) {
    std::mt19937 random(12345);
    const int W = 40, H = 30;
    // The expected picture walks every pixel of the line and keeps only those inside the 40 x 30
    // image.
    auto check = [&](QPoint a, QPoint b) {
        QImage expected(W, H, QImage::Format_RGB32), drawn(W, H, QImage::Format_RGB32);
        expected.fill(Qt::white);
        drawn.fill(Qt::white);
        platform::walkLine(a, b, [&](int x, int y) {
            if (expected.valid(x, y))
                expected.setPixel(x, y, qRgb(0, 0, 0));
        });
        orbivis::drawClippedLine(drawn, a, b, qRgb(0, 0, 0));
        ASSERT_EQ(drawn, expected) << "(" << a.x() << "," << a.y() << ") to (" << b.x() << "," << b.y() << ")";
    };
    for (int k = 0; k < 20000; ++k) {
        // Endpoints from -25 .. 70 around a 40 x 30 picture fall outside it on every side, so
        // lines enter, leave or miss the picture.
        std::uniform_int_distribution<int> near(-25, 70);
        check(QPoint(near(random), near(random)), QPoint(near(random), near(random)));
    }
    for (int k = 0; k < 300; ++k) {
        // Far endpoints make lines up to millions of pixels long, so the clipped start must land
        // on the same pixels as the full walk.
        std::uniform_int_distribution<int> far(-1000000, 1000000), near(-5, 45);
        check(QPoint(near(random), near(random)), QPoint(far(random), far(random)));
        check(QPoint(far(random), far(random)), QPoint(near(random), near(random)));
        check(QPoint(near(random), far(random)), QPoint(near(random), far(random)));
    }
    // Ties in every direction.
    for (QPoint b : {QPoint(20, 14), QPoint(0, 14), QPoint(20, 0), QPoint(0, 0), QPoint(10, 19), QPoint(30, 9)})
        for (QPoint a : {QPoint(10, 9), QPoint(11, 10)}) {
            check(a, b);
            check(b, a);
        }
}

// Each of the 2000 lines is about 2^28 pixels long. Finishing in under 2 s is only possible if the
// drawing walks just the part inside the 50 x 40 picture.
TEST(ClippedLine, ALineMillionsOfPixelsLongCostsItsVisiblePart) {
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < 2000; ++k)
        orbivis::drawClippedLine(image, QPoint(20 + k % 3, 30), QPoint(21 + k % 5, -(1 << 28)), qRgb(0, 0, 0));
    EXPECT_LT(timer.elapsed(), 2000);
    // The lines are nearly vertical, so they cross the top row close to their start column; k % 3
    // == 1 starts at x 21. Nothing may be set below the start row 30.
    EXPECT_EQ(image.pixel(21, 0), qRgb(0, 0, 0)) << "up to the top row";
    EXPECT_EQ(image.pixel(20, 31), qRgb(255, 255, 255));
}

// The batch must equal RadialFkt bit for bit (memcmp, not ==), including at an infinite radius and
// 1e300, for states up to n = 20.
TEST(RadialBatch, HasTheKernelsBits) {
    const WaveKernel states[] = {{1, 0, 0, 0, 0},  {2, 1, 1, 0, 0},    {7, 3, -2, 0, 0},
                                 {20, 0, 0, 0, 0}, {20, 19, 19, 0, 0}, {20, 5, 0, 0, 0}};
    std::vector<double> radius;
    // 203 radii about 2.37 apart, each with a small offset so they are not multiples of one step.
    for (int k = 0; k < 203; ++k)
        radius.push_back(k * 2.37 + (k % 7) * 0.001);
    radius.push_back(std::numeric_limits<double>::infinity());
    radius.push_back(1e300);
    for (const WaveKernel& state : states) {
        std::vector<double> result(radius.size());
        orbivis::radialFktBatch(state, radius.data(), result.data(), radius.size());
        for (size_t k = 0; k < radius.size(); ++k) {
            WaveKernel plain = state;
            plain.Radius = radius[k];
            const double expected = plain.RadialFkt();
            ASSERT_EQ(std::memcmp(&expected, &result[k], sizeof expected), 0)
                << "n=" << state.n << " l=" << state.l << " r=" << radius[k];
        }
    }
}

// reliefRows must pick the same rows as the loop in plainRelief: base lines (row + H2) / 2 exactly
// 2 apart, starting at 225 for a height of 300. Heights 0 and 1 give a single row.
TEST(ReliefRows, TwoScreenPixelsApartFrontToBack) {
    const std::vector<int> rows = orbivis::reliefRows(300);
    ASSERT_EQ(rows.size(), 76u);
    const int first[] = {300, 297, 293, 289, 285};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rows[size_t(k)], first[k]);
        EXPECT_EQ((rows[size_t(k)] + 150) / 2, 225 - 2 * k) << "base line";
    }
    for (size_t k = 1; k < rows.size(); ++k)
        EXPECT_EQ((rows[k - 1] + 150) / 2 - (rows[k] + 150) / 2, 2) << "row " << rows[k];
    EXPECT_EQ(orbivis::reliefRows(0), std::vector<int>{0});
    EXPECT_EQ(orbivis::reliefRows(1), std::vector<int>{1});
}

// The width of the profiles is the client width, capped at 1400.
TEST(ReliefWidth, ProfilesReachAtMost1400Columns) {
    EXPECT_EQ(orbivis::reliefWidth(0), 0);
    EXPECT_EQ(orbivis::reliefWidth(1399), 1399);
    EXPECT_EQ(orbivis::reliefWidth(1400), 1400);
    EXPECT_EQ(orbivis::reliefWidth(4000), 1400);
}

// Zero and NaN draw nothing. 10 - 10.5 truncates to 0 and 10 - 11.5 to -1. Heights far beyond the
// picture are capped at -(1 << 28), and infinity times 0 gives NaN, which draws nothing. ys is
// only checked when a point is drawn.
TEST(ReliefScreenY, TruncatesTowardZeroAndBoundsTheHeight) {
    struct Case {
        int base;
        double v, hs;
        bool draws;
        int ys;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{100, 0.0, 5.0, false, 0},         {100, nan, 5.0, false, 0},
                          {100, 1.0, 30.0, true, 70},        {100, 1e-3, 30.0, true, 99},
                          {100, 1e-300, 30.0, true, 100},    {10, 1.0, 10.5, true, 0},
                          {10, 1.0, 11.5, true, -1},         {100, 1e300, 1e10, true, -(1 << 28)},
                          {100, inf, 1.0, true, -(1 << 28)}, {100, inf, 0.0, false, 0}};
    for (const Case& c : cases) {
        int ys = 12345;
        EXPECT_EQ(orbivis::reliefScreenY(c.base, c.v, c.hs, ys), c.draws) << c.v;
        if (c.draws) {
            EXPECT_EQ(ys, c.ys) << c.v;
        }
    }
}

// The evaluation count grows with the radius window: 501 samples for r = 0 .. 5, 4001 for 0 .. 40
// (100 per unit radius), plus a fixed 117 in both cases. A size larger than the window widens the
// scan.
TEST(ReliefMaxima, ScanTheWindowOfLOrTheSize) {
    const orbivis::ReliefMaxima small = orbivis::reliefMaxima({1, 0, 0, 0, 0}, 3);
    EXPECT_DOUBLE_EQ(small.maxR, 1.0);
    EXPECT_NEAR(small.evaluations, 501 + 117, 1) << "r = 0 .. 5";
    const orbivis::ReliefMaxima large = orbivis::reliefMaxima({1, 0, 0, 0, 0}, 40);
    EXPECT_NEAR(large.evaluations, 4001 + 117, 1) << "r = 0 .. 40";
    // n = 2, l = 1: R^2 = r^2 e^-r, the peak r = 2 lies in 0 .. 10.
    const orbivis::ReliefMaxima p = orbivis::reliefMaxima({2, 1, 0, 0, 0}, 3);
    EXPECT_NEAR(p.maxR, 4.0 * std::exp(-2.0), 1e-9);
    EXPECT_DOUBLE_EQ(p.maxP, 1.0);
}

// A state (n, l, m, size S) and a client size CW x CH.
struct ReliefCase {
    int n, l, m, S;
    int CW, CH;
};

class ReliefPicture : public ::testing::TestWithParam<ReliefCase> {};

// The window's two drawing paths must reproduce plainRelief exactly at 1, 2 and 5 threads, and
// both must leave the pen at the same point.
TEST_P(ReliefPicture, EveryThreadCountDrawsThePlainRelief) {
    const ReliefCase c = GetParam();
    // Starts from reset global state, so nothing left by earlier tests changes the reference.
    orbivis::resetState();
    setState(c.n, c.l, c.m, c.S);
    platform::Bitmap expected(c.CW, c.CH);
    plainRelief(expected, c.CW, c.CH);

    const orbivis::ProgramState& s = orbivis::state();
    const orbivis::ReliefMaxima maxima = orbivis::reliefMaxima(s.kernel(), s.size());
    const int W2 = c.CW / 2, H2 = c.CH / 2;
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4;
    // Same height scale as plainRelief, but the maxima come from reliefMaxima; the pictures only
    // match if both scans find the same maxima.
    const double hs = (double(c.CH) / (maxima.maxR * maxima.maxP * 1.001)) / 3.0;
    const std::vector<int> rows = orbivis::reliefRows(c.CH);
    const int xmax = orbivis::reliefWidth(c.CW);
    // The pen position after drawRelief, compared below with the one returned by
    // drawReliefAsComputed.
    QPoint plainPen;
    for (unsigned threads : {1u, 2u, 5u}) {
        const std::vector<double> densities = orbivis::reliefDensities(s.kernel(), rows, c.CW, c.CH, xmax, P, threads);
        platform::Bitmap drawn(c.CW, c.CH);
        plainPen = orbivis::drawRelief(drawn.image, rows, densities, c.CH, xmax, hs, qRgb(0, 0, 0));
        ASSERT_EQ(drawn.image, expected.image) << threads << " threads";
    }
    // Computed row by row while the picture is drawn: the image that the
    // preparation leaves is drawn on.
    for (unsigned threads : {1u, 2u, 5u}) {
        QImage drawn;
        bool prepared = false;
        const QPoint pen = orbivis::drawReliefAsComputed(drawn, s.kernel(), rows, c.CW, c.CH, xmax, P, hs,
                                                         qRgb(0, 0, 0), threads, [&] {
                                                             // The callback replaces `drawn` with a fresh white
                                                             // picture. Every pixel drawn after it must land in
                                                             // that image, so the result is compared with the
                                                             // reference.
                                                             drawn = platform::Bitmap(c.CW, c.CH).image.copy();
                                                             prepared = true;
                                                         });
        EXPECT_TRUE(prepared);
        ASSERT_EQ(drawn, expected.image) << threads << " threads, computed while drawn";
        EXPECT_EQ(pen, plainPen);
    }
    int black = 0;
    for (int y = 0; y < c.CH; ++y)
        for (int x = 0; x < c.CW; ++x)
            black += pixelAt(expected.image, x, y) == platform::clBlack;
    // Clients of at least 10 x 10 must show some relief, so the comparison is not between two
    // blank pictures; the 9 x 50 and 40 x 4 cases may stay empty.
    if (c.CW >= 10 && c.CH >= 10) {
        EXPECT_GT(black, 0) << "a relief to compare";
    }
}

// The cases cover odd sizes, a width beyond 1400, tiny clients, large n and negative m.
INSTANTIATE_TEST_SUITE_P(States, ReliefPicture,
                         ::testing::Values(ReliefCase{1, 0, 0, 3, 300, 300}, ReliefCase{2, 1, 0, 10, 401, 300},
                                           ReliefCase{4, 2, 1, 42, 640, 481}, ReliefCase{20, 0, 0, 8, 500, 300},
                                           ReliefCase{20, 19, 19, 400, 500, 301}, ReliefCase{3, 2, -2, 5, 1500, 200},
                                           ReliefCase{5, 4, 4, 20, 30, 20}, ReliefCase{2, 1, 1, 3, 9, 50},
                                           ReliefCase{3, 1, 0, 3, 40, 4}));

// The screen ys of the window's fast path against reliefScreenY of the
// plain densities: every valid state up to n = 6 on its automatic scale,
// a few large ones, and height scales far beyond the window's.
TEST(ReliefScreenYs, AreThoseOfThePlainDensities) {
    // The values checked below are the screen ys of every profile point, not pixels.
    constexpr int kWidth = 330, kHeight = 250;
    const std::vector<int> rows = orbivis::reliefRows(kHeight);
    const int xmax = orbivis::reliefWidth(kWidth);
    auto check = [&](int n, int l, int m, double hsFactor) {
        // The size is 3n^2 - l(l + 1), clamped to 1 .. 400, the same rule as in
        // EveryValidStateUpToTwentyIsDrawn.
        setState(n, l, m, std::clamp(3 * n * n - l * (l + 1), 1, 400));
        const orbivis::ProgramState& s = orbivis::state();
        const orbivis::ReliefMaxima maxima = orbivis::reliefMaxima(s.kernel(), s.size());
        const double P = std::min(kWidth / 2, kHeight / 2) * s.Zoom / 4.0;
        const double hs = (double(kHeight) / (maxima.maxR * maxima.maxP * 1.001)) / 3.0 * hsFactor;
        const std::vector<double> densities = orbivis::reliefDensities(s.kernel(), rows, kWidth, kHeight, xmax, P, 1);
        // Two threads here, one above, so the split between threads must not change any value.
        const std::vector<int> screenYs = orbivis::reliefScreenYs(s.kernel(), rows, kWidth, kHeight, xmax, P, hs, 2);
        ASSERT_EQ(screenYs.size(), densities.size());
        // Densities are stored row by row, count points per row; point k belongs to row k / count.
        const size_t count = densities.size() / rows.size();
        int drawn = 0;
        for (size_t k = 0; k < densities.size(); ++k) {
            int expected = 0;
            // The reference base line is (row + kHeight / 2) / 2, the same one plainRelief uses.
            if (!orbivis::reliefScreenY((rows[k / count] + kHeight / 2) / 2, densities[k], hs, expected))
                expected = orbivis::kNoReliefPoint;
            ASSERT_EQ(screenYs[k], expected) << n << l << m << " hs x " << hsFactor << ", point " << k;
            drawn += expected != orbivis::kNoReliefPoint;
        }
        EXPECT_GT(drawn, 0) << n << l << m;
    };
    for (int n = 1; n <= 6; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                check(n, l, m, 1.0);
    // Huge and infinite height factors drive ys into the -(1 << 28) cap, and infinity times a zero
    // density gives NaN, so both have to agree there too.
    for (const double factor : {1.0, 1e6, 1e300, std::numeric_limits<double>::infinity()}) {
        check(20, 19, 19, factor);
        check(20, 0, 0, factor);
        check(12, 7, -3, factor);
    }
}

// The painted window must equal the coordinate system with plainRelief drawn over a copy of it;
// form.picture must hold the same image.
TEST_F(ThreeDView, PictureIsTheAxesWithThePlainReliefOverThem) {
    for (const ReliefCase& c : {ReliefCase{2, 1, 0, 10, 401, 300}, ReliefCase{4, 3, 1, 30, 350, 420}}) {
        setState(c.n, c.l, c.m, c.S);
        resizeClient(c.CW, c.CH);
        form.Koordinatensystem();
        platform::Bitmap expected(c.CW, c.CH);
        expected.image = image().copy();
        expected.canvas.setImage(&expected.image);
        plainRelief(expected, c.CW, c.CH);
        form.FormPaint();
        ASSERT_EQ(image(), expected.image) << c.n << c.l << c.m;
        EXPECT_EQ(form.picture, image());
    }
}

TEST_F(ThreeDView, HiddenPartsOfARowStayHiddenAndZerosLeaveThePenInPlace) {
    // Client 60 x 100: H2 = 50, profile points i = 5 .. 55. Row j = 100:
    // base 75, horizon column i, screen x i - 25; row 97: base 73, column
    // i + 2, x i - 23; row 93: base 71, column i + 4, x i - 21.
    const std::vector<int> rows{100, 97, 93};
    const size_t count = 51;
    std::vector<double> densities(rows.size() * count, 0.0);
    for (size_t k = 0; k < count; ++k) {
        densities[k] = (k >= 30 && k < 40) ? 0.0 : 1.0;  // front: ys 55, no point at i = 35 .. 44
        densities[count + k] = 0.5;                      // behind, lower: ys 63
        densities[2 * count + k] = 2.0;                  // further behind, higher: ys 31
    }
    QImage picture(60, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Height 100, xmax 60 and hs 20 give the 51 points i = 5 .. 55 and the ys values noted above.
    orbivis::drawRelief(picture, rows, densities, 100, 60, 20.0, qRgb(0, 0, 0));
    // Each segment sets its start, not its end. The front profile runs on
    // straight across the points of value 0.
    for (int x = 0; x <= 29; ++x)
        EXPECT_EQ(pixelAt(picture, x, 55), platform::clBlack) << "front profile, x = " << x;
    // The front row's last point, i = 55, lies at x 30 and only ends a segment, so it stays white.
    EXPECT_EQ(pixelAt(picture, 30, 55), platform::clWhite);
    // The second row lies below the front one: drawn only over the columns
    // the front row left free (35 .. 44, x 10 .. 19, segments from x 9)
    // and beyond its end (columns 56 and 57, x 31 and 32).
    for (int x = 0; x < 33; ++x) {
        // The gap in the front row is bridged from x 9, the last point before it. Columns 56 and
        // 57, past the front row's end, appear as x 30 and 31.
        const bool visible = (x >= 9 && x <= 18) || x == 30 || x == 31;
        EXPECT_EQ(pixelAt(picture, x, 63), visible ? platform::clBlack : platform::clWhite) << "x = " << x;
    }
    // The third row rises above both and is drawn in full.
    for (int x = 0; x <= 33; ++x)
        EXPECT_EQ(pixelAt(picture, x, 31), platform::clBlack) << "rear profile, x = " << x;
    // The rear row's last point, i = 55, is at x 34 and only ends a segment.
    EXPECT_EQ(pixelAt(picture, 34, 31), platform::clWhite);
}

TEST_F(ThreeDView, OneSIsOnePeakAThirdOfTheHeightAtTheCentre) {
    setState(1, 0, 0, 3);
    resizeClient(400, 300);
    form.FormPaint();
    // The rows next to the nucleus are j = 153 and 149 (d >= 3 px, 50 px
    // per a0, |psi|^2 = 0.887 of the maximum): the top about 151 - 89.
    const int top = topmost(image(), 30, 370, 20, platform::clBlack);
    EXPECT_GE(top, 151 - 100);
    EXPECT_LE(top, 151 - 85);
    int left = 400, right = -1;
    for (int x = 30; x < 370; ++x)
        if (pixelAt(image(), x, top) == platform::clBlack) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // The top is found across the full width, and its extent must centre within 3 px of x 200.
    EXPECT_LE(std::abs((left + right) / 2 - 200), 3) << "over the centre";
    // Away from the nucleus nothing rises above the back edge of the plane,
    // the base line 75 of row 0.
    EXPECT_GE(topmost(image(), 30, 150, 20, platform::clBlack), 74) << "flat away from the nucleus";
}

TEST_F(ThreeDView, TwoPZeroHasAFrontAndARearHump) {
    setState(2, 1, 0, 10);
    resizeClient(400, 300);  // 15 px per a0; humps at z = +-2 a0, 30 px in front of and behind the centre
    form.FormPaint();
    // In front: base (180 + 150) / 2 = 165, shifted 15 px left; behind:
    // base 135, shifted 15 px right; each about a third of 300 high.
    const int front = topmost(image(), 180, 190, 20, platform::clBlack);
    const int rear = topmost(image(), 210, 220, 20, platform::clBlack);
    EXPECT_NEAR(front, 165 - 100, 6);
    EXPECT_NEAR(rear, 135 - 100, 6);
    // Nothing rises along the horizontal axis, right of both humps.
    EXPECT_GE(topmost(image(), 300, 360, 20, platform::clBlack), 74);
}

// Checks exact colours at fixed points of the axes and the angle sketch. The labels are only
// checked to have some pixel of their colour inside a box.
TEST_F(ThreeDView, AxesLabelsAndAngleSketch) {
    setState(1, 0, 0, 3);
    resizeClient(400, 300);
    form.FormPaint();
    const int W2 = 200, H2 = 150, H4 = 75;
    EXPECT_EQ(pixelAt(image(), W2, 20), platform::clSilver) << "value axis";
    EXPECT_EQ(pixelAt(image(), W2 - 3, 3), platform::clSilver) << "arrow head";
    EXPECT_EQ(pixelAt(image(), W2 - H4 - 9, H2 + H4 + 9), platform::clSilver) << "end of the depth axis";
    EXPECT_EQ(pixelAt(image(), 399, H2), platform::clSilver) << "end of the horizontal axis";
    EXPECT_EQ(pixelAt(image(), 379, 279), platform::clBlue) << "direction r";
    EXPECT_TRUE(colorNear(image(), W2, H2 + H4 + 9, platform::clBlue)) << "angle arc below the centre";
    // True if any pixel in [x0, x1) x [y0, y1) has `color`; points outside the image are skipped.
    auto has = [&](int x0, int y0, int x1, int y1, TColor color) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image().valid(x, y) && pixelAt(image(), x, y) == color)
                    return true;
        return false;
    };
    EXPECT_TRUE(has(W2 + 1, 5, W2 + 20, 18, platform::clBlack)) << "|psi|";
    EXPECT_TRUE(has(W2 + 15, 0, W2 + 22, 8, platform::clBlack)) << "exponent 2";
    EXPECT_TRUE(has(W2 + 14, 235, W2 + 24, 248, platform::clBlue)) << "theta";
    EXPECT_TRUE(has(380, 280, 390, 293, platform::clBlue)) << "r";
    EXPECT_TRUE(has(386, 151, 400, 164, platform::clBlack)) << "xy";
    EXPECT_TRUE(has(90, 235, 97, 248, platform::clBlack)) << "z";
}

TEST_F(ThreeDView, WideWindowsEndTheProfilesAt1395) {
    setState(1, 0, 0, 3);
    // A height of 100 gives H2 = 50, so the profiles lie near the top edge and far to the right.
    resizeClient(1600, 100);
    form.FormPaint();
    // Screen x of i = 1395 is 1395 + 50 - j div 2 - 25: 1370 in front, 1420 at the back.
    for (int y = 0; y < 100; ++y)
        for (int x = 1421; x < 1570; ++x)
            ASSERT_NE(pixelAt(image(), x, y), platform::clBlack) << x << "," << y;
    EXPECT_TRUE(topmost(image(), 1380, 1420, 0, platform::clBlack) >= 0);
}

// Resizing blanks the picture to white and sets Neu3D to 1. It resets MaxFenster 2 to 0 but keeps
// 3, and with 3 painting leaves the picture blank. A click on Image1 also sets Neu3D.
TEST_F(ThreeDView, ResizeBlanksWhiteRequestsARedrawAndFollowsTheMaximisedView) {
    setState(1, 0, 0, 3);
    resizeClient(200, 150);
    form.FormPaint();
    orbivis::ProgramState& s = orbivis::state();
    s.Neu3D = 0;
    s.MaxFenster = 2;
    resizeClient(180, 120);
    EXPECT_EQ(s.Neu3D, 1);
    EXPECT_EQ(s.MaxFenster, 0);
    ASSERT_EQ(image().size(), QSize(180, 120));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 180; ++x)
            ASSERT_EQ(pixelAt(image(), x, y), platform::clWhite) << x << "," << y;
    s.MaxFenster = 3;
    resizeClient(170, 120);
    EXPECT_EQ(s.MaxFenster, 3);
    form.FormPaint();
    EXPECT_EQ(pixelAt(image(), 85, 20), platform::clWhite) << "the colored window is maximised: nothing drawn";
    s.Neu3D = 0;
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(form.Image1, &click);
    EXPECT_EQ(s.Neu3D, 1) << "a click resizes";
}

// Sizes from 0 x 0 to 4000 x 2500 must paint; a zero side leaves an empty picture. Size 2 with n =
// 20 draws reliefs far above the sampled maximum. Afterwards every S from 1 to 400 must still draw
// the value axis at (30, 3).
TEST_F(ThreeDView, ExtremeSizesAndEverySizeOfTheCoordinateSystem) {
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {9, 5}, {10, 1}, {11, 2}, {5, 2000}, {4000, 2500}};
    for (auto [width, height] : sizes) {
        setState(20, 19, -19, 400);
        resizeClient(width, height);
        form.FormPaint();
        const QSize picture = width > 0 && height > 0 ? QSize(width, height) : QSize(0, 0);
        ASSERT_EQ(image().size(), picture);
        setState(20, 3, 1, 2);  // reliefs far above the sampled maximum
        form.FormPaint();
    }
    resizeClient(60, 50);
    for (int S = 1; S <= 400; ++S) {
        const int n = 1 + S % 20;
        setState(n, (S / 20) % n, 0, S);
        form.FormPaint();
        ASSERT_EQ(pixelAt(image(), 30, 3), platform::clSilver) << "S = " << S;
    }
}

// Every state up to n = 20 on a tiny 41 x 36 client must paint and still show silver axes.
TEST_F(ThreeDView, EveryValidStateUpToTwentyIsDrawn) {
    resizeClient(41, 36);
    for (int n = 1; n <= 20; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                setState(n, l, m, std::clamp(3 * n * n - l * (l + 1), 1, 400));
                form.FormPaint();
                ASSERT_GE(topmost(image(), 0, 40, 0, platform::clSilver), 0) << n << " " << l << " " << m;
            }
}

// After FormCreate the window is minimised with its caption and hint. In the normal state it
// covers the right third of the screen, 595 px high. Maximising sets MaxFenster to 2, and
// returning to normal sets it back to 0.
TEST(ThreeDWindow, StartsMinimisedAtTheRightOfTheScreen) {
    QMdiArea area;
    auto* form = viewtest::openInArea<ReliefView>(area);
    form->FormCreate();
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    EXPECT_EQ(form->caption(), QStringLiteral("3-dim Representation of |Psi|^2"));
    EXPECT_EQ(form->hint(), QStringLiteral("3-dim Representation"));
    const int w = platform::screenWidth();
    form->setWindowState(platform::WindowState::Normal);
    EXPECT_EQ(form->frame()->geometry(), QRect((w * 2) / 3, 0, w / 3 - 5, 595));
    form->setWindowState(platform::WindowState::Maximized);
    EXPECT_EQ(orbivis::state().MaxFenster, 2);
    form->setWindowState(platform::WindowState::Normal);
    EXPECT_EQ(orbivis::state().MaxFenster, 0);
}

}  // namespace
