/*
 * Checks the dot-intensity window against plain per-point loops. The fast pieces are quarter-plane
 * densities, density and radial enclosures, quiet distance ranges, fast exponentials, exact trial
 * thresholds, scatterDots and drawDots, and each must give the same bits or pixels as its plain
 * loop. The painted view must match plainDotPicture. Most view tests share the global
 * orbivis::state() and orbivisRandom(), and the fixture resets the generator before each test. A
 * view test calls setState, then resizeClient, then FormPaint, and then compares the image with a
 * reference built from a generator with the same seed, so that both consume the same draws in the
 * same order.
 */
#include "orbivis/physics/DensityEnclosure.h"
#include "orbivis/physics/FastMath.h"
#include "orbivis/physics/OrbivisRandom.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialTables.h"
#include "orbivis/windows/DotIntensityView.h"
#include "platform/Colors.h"
#include "platform/numbers/Numbers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ViewTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using orbivis::DotIntensityView;
using orbivis::WaveKernel;
using platform::TColor;
using viewtest::pixelAt;
using viewtest::setState;

// The dot picture drawn by the plain loops, one point and one trial after
// the other, with the canvas and the generator: what every speed-up of
// the window must reproduce.
QImage plainDotPicture(int CW, int CH, platform::Random& random) {
    // Reads the global state that setState filled, so it must be called after setState and with
    // the size that resizeClient gave the view.
    const orbivis::ProgramState& s = orbivis::state();
    // Fills the whole bitmap with black, so only the white dots of the trials differ from the
    // background.
    platform::Bitmap bitmap(CW, CH);
    platform::Canvas& canvas = bitmap.canvas;
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clBlack;
    canvas.rectangle(0, 0, CW, CH);
    const int W2 = CW / 2, H2 = CH / 2;
    // P is pixels per unit, taken from the shorter half side; a 400x300 client gives H2 = 150 and
    // P = 150*Zoom/4.
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4;
    WaveKernel kernel = s.kernel();

    // The scan's upper radius: n = 1 gives (1+2)^2+1 = 10, n = 2 gives 17, and n >= 19 is capped
    // at 400; a larger scale still raises it to size().
    double rmax = std::min((s.n + 2) * (s.n + 2) + 1, 400);
    if (rmax < s.size())
        rmax = s.size();
    // The scan's lower radius is (n-1)^2-1 for n > 1, so n = 4 starts at 8, while n = 1 starts at
    // 0.
    const viewtest::PlainMaxima maxima = viewtest::plainMaxima(kernel, s.n > 1 ? (s.n - 1) * (s.n - 1) - 1 : 0, rmax);
    const double maxR = maxima.maxR, maxP = maxima.maxP;
    // A point lights in a trial when u*N/v <= 1, i.e. u <= v/N; if v stays under maxR*maxP a trial
    // lights with at most about 1/2.001 chance, but where v exceeds N every draw lights.
    const double N = maxR * maxP * 2.001;

    // i and j run from the centre down to 0, and this order fixes which random number each trial
    // gets; every fast path has to keep it.
    for (int i = W2; i >= 0; --i)
        for (int j = H2; j >= 0; --j) {
            // The squared pixel distance from the centre, so R depends only on |i-W2| and |j-H2|.
            const int d2 = (j - H2) * (j - H2) + (i - W2) * (i - W2);
            kernel.Radius = std::sqrt(double(d2)) / P;
            double v = kernel.RadialFkt() * kernel.RadialFkt();
            // The angle is measured from the vertical axis (tan = dx/dy); on the row j == H2 the
            // quotient would divide by zero, so pi/2 is used directly.
            const double Winkel = j == H2 ? 1.5707963267948966 : std::atan(double(i - W2) / double(j - H2));
            kernel.CosTheta = std::cos(Winkel);
            v = v * (kernel.LegendreFkt() * kernel.LegendreFkt());
            // A zero density draws no random numbers at all, which is why the generator seeds must
            // still agree afterwards.
            if (v == 0.0)
                continue;
            // The four mirror images of the quarter point; with CW = 301 and i = W2 = 150 the
            // second column is 151, one to the right of the first.
            const int x[4] = {i, CW - i, CW - i, i};
            const int y[4] = {j, j, CH - j, CH - j};
            // One draw per mirror point, always in this fixed order, whether or not the pixel
            // lights.
            for (int trial = 0; trial < 4; ++trial)
                if (random.real() * N / v <= 1.0)
                    canvas.setPixel(x[trial], y[trial], platform::clWhite);
        }
    return bitmap.image;
}

// Adds a generator reset to the detached view setup, so every test of the window starts from seed
// 0.
class DotIntensityViewTest : public viewtest::DetachedView<DotIntensityView> {
protected:
    void SetUp() override {
        DetachedView::SetUp();
        orbivis::resetOrbivisRandom();
    }
};

TEST(OrbivisRandom, StartsAtZeroAndFirstDrawsAboutOneHalf) {
    orbivis::resetOrbivisRandom();
    EXPECT_EQ(orbivis::orbivisRandom().seed(), 0u);
    const double u = orbivis::orbivisRandom().real();
    // (2^31+1)/2^32 = 0.50000000023, which is why the next check allows 1e-9 around one half.
    EXPECT_DOUBLE_EQ(u, (1.0 + 2147483648.0) / 4294967296.0);
    EXPECT_NEAR(u, 0.5, 1e-9);
    orbivis::orbivisRandom().real();
    orbivis::resetOrbivisRandom();
    // A second reset after a further draw restarts the same sequence.
    EXPECT_DOUBLE_EQ(orbivis::orbivisRandom().real(), u);
}

struct QuarterCase {
    int n, l, m;
    int W2, H2;
    double P;
};

class QuarterPlane : public ::testing::TestWithParam<QuarterCase> {};

// quarterPlaneDensities must give, for 1, 2 and 5 threads, the very bits of quarterPlaneDensity at
// each point; memcmp also tells apart values that == would equate, such as +0 and -0.
TEST_P(QuarterPlane, FastDensitiesHaveThePlainBits) {
    const QuarterCase c = GetParam();
    const WaveKernel kernel{int16_t(c.n), int16_t(c.l), int16_t(c.m), 0.0, 0.0};
    for (unsigned threads : {1u, 2u, 5u}) {
        const std::vector<double> fast = orbivis::quarterPlaneDensities(kernel, c.W2, c.H2, c.P, threads);
        // One value per point of the quarter, (W2+1)*(H2+1), stored with i descending outside and
        // j descending inside.
        ASSERT_EQ(fast.size(), size_t(c.W2 + 1) * size_t(c.H2 + 1));
        // The plain function gets its own copy of the kernel.
        WaveKernel plain = kernel;
        size_t index = 0;
        for (int i = c.W2; i >= 0; --i)
            for (int j = c.H2; j >= 0; --j) {
                const double expected = orbivis::quarterPlaneDensity(plain, i, j, c.W2, c.H2, c.P);
                ASSERT_EQ(std::memcmp(&expected, &fast[index], sizeof expected), 0)
                    << "i=" << i << " j=" << j << " threads=" << threads;
                ++index;
            }
    }
}

// P is the half size over a scale, e.g. 90/42 fits 42 units on 90 pixels; the last two cases are a
// single column of 8 points and a single row of 6.
INSTANTIATE_TEST_SUITE_P(States, QuarterPlane,
                         ::testing::Values(QuarterCase{1, 0, 0, 150, 150, 50.0},
                                           QuarterCase{4, 2, 1, 200, 90, 90.0 / 42},
                                           QuarterCase{4, 3, -3, 60, 170, 60.0 / 42},
                                           QuarterCase{20, 0, 0, 230, 230, 230.0 / 400},
                                           QuarterCase{20, 19, 19, 101, 99, 99.0 / 400},
                                           QuarterCase{3, 1, 0, 0, 7, 0.1}, QuarterCase{2, 1, 1, 5, 0, 0.1}));

// scatterDots over precomputed densities must light the same pixels as the sequential loop for 1
// to 3 threads, and leave its generator at the same seed, i.e. after the same number of draws.
TEST(ScatterDots, DrawsWhatThePlainLoopDrawsAndLeavesTheGeneratorThere) {
    const WaveKernel kernel{2, 1, 0, 0.0, 0.0};
    // An odd width, so the centre column 150 and its mirror 151 are different pixels.
    const int CW = 301, CH = 240, W2 = CW / 2, H2 = CH / 2;
    // P = 12 pixels per unit, so 10 units span the half height of 120.
    const double P = H2 / 10.0;
    const std::vector<double> densities = orbivis::quarterPlaneDensities(kernel, W2, H2, P, 1);
    const orbivis::DotIntensityMaxima maxima = orbivis::dotIntensityMaxima(kernel, 10);
    const double N = maxima.maxR * maxima.maxP * 2.001;

    platform::Bitmap expected(CW, CH);
    platform::Random plain(12345);
    size_t index = 0;
    for (int i = W2; i >= 0; --i)
        for (int j = H2; j >= 0; --j) {
            // densities is read in the order quarterPlaneDensities wrote it, which is the same i/j
            // order as this loop.
            const double v = densities[index++];
            if (v == 0.0)
                continue;
            const int x[4] = {i, CW - i, CW - i, i};
            const int y[4] = {j, j, CH - j, CH - j};
            for (int trial = 0; trial < 4; ++trial)
                if (plain.real() * N / v <= 1.0)
                    expected.canvas.setPixel(x[trial], y[trial], platform::clWhite);
        }
    for (unsigned threads : {1u, 2u, 3u}) {
        platform::Bitmap fast(CW, CH);
        // Each thread count starts from a fresh generator with the seed of the plain run.
        platform::Random random(12345);
        orbivis::scatterDots(fast.image, densities, W2, H2, CW, CH, N, random, threads);
        EXPECT_EQ(fast.image, expected.image) << threads << " threads";
        EXPECT_EQ(random.seed(), plain.seed()) << threads << " threads";
    }
}

// A table of states and scales that reach the awkward places of the fast
// path: nodes of both factors, the exact cosines of the axes, exp
// underflow far out (n = 1 on a 400-unit scale), and long recurrences.
struct EnclosureCase {
    int n, l, m;
    int W2, H2;
    double P;
};
// Each case scales P as a half size over a distance, like the quarter-plane cases; the last two
// are one-column and one-row strips.
constexpr EnclosureCase kEnclosureCases[] = {
    {1, 0, 0, 150, 120, 50.0},
    {2, 0, 0, 100, 100, 50.0},
    {2, 1, 0, 90, 130, 90.0 / 10},
    {2, 1, 1, 90, 130, 90.0 / 10},
    {4, 2, 1, 200, 90, 90.0 / 42},
    {4, 3, -3, 60, 170, 60.0 / 42},
    {6, 3, 0, 120, 120, 120.0 / 96},
    {6, 5, 2, 80, 150, 80.0 / 78},
    {20, 0, 0, 230, 230, 230.0 / 400},
    {20, 19, 19, 101, 99, 99.0 / 400},
    {20, 10, 3, 160, 90, 90.0 / 400},
    {1, 0, 0, 300, 200, 200.0 / 400},
    {3, 1, 1, 0, 7, 0.1},
    {2, 1, 1, 5, 0, 0.1},
};

// For every point the enclosure must hold the plain density between low and high, and at least 95
// percent of the clearly nonzero points must have relative width at most 1e-6.
TEST(DensityEnclosure, HoldsThePlainDensityOfEveryPointAndIsNarrow) {
    for (const EnclosureCase& c : kEnclosureCases) {
        WaveKernel plain{int16_t(c.n), int16_t(c.l), int16_t(c.m), 0.0, 0.0};
        const orbivis::DensityEnclosure enclosure(plain, c.P);
        const size_t count = size_t(c.W2 + 1) * size_t(c.H2 + 1);
        std::vector<int32_t> a, b;
        // a and b are column and row offsets from the centre, listed column by column, the layout
        // enclose takes.
        for (int column = 0; column <= c.W2; ++column)
            for (int row = 0; row <= c.H2; ++row) {
                a.push_back(column);
                b.push_back(row);
            }
        std::vector<double> low(count), high(count);
        enclosure.enclose(a.data(), b.data(), low.data(), high.data(), count);
        size_t narrow = 0, nonzero = 0;
        for (size_t k = 0; k < count; ++k) {
            // Offsets map back to pixel indices, so a = 0, b = 0 is i = W2, j = H2, the centre.
            const double v = orbivis::quarterPlaneDensity(plain, c.W2 - a[k], c.H2 - b[k], c.W2, c.H2, c.P);
            ASSERT_LE(low[k], v) << c.n << c.l << c.m << " a=" << a[k] << " b=" << b[k];
            ASSERT_GE(high[k], v) << c.n << c.l << c.m << " a=" << a[k] << " b=" << b[k];
            if (v > 1e-240) {  // below, values near underflow are left to the plain kernel
                ++nonzero;
                // A point counts as narrow only with a positive lower bound, so a zero low is
                // always wide here.
                narrow += low[k] > 0.0 && high[k] <= low[k] * (1.0 + 1e-6);
            }
        }
        // Only points near nodes may have wide bounds.
        EXPECT_GE(double(narrow), 0.95 * double(nonzero)) << c.n << c.l << c.m;
    }
}

// The radial factor alone, as the colored view's table takes it: narrow
// bounds; and the quiet distances, where R^2 is certainly at most a
// ceiling, hold only points at most that ceiling.
TEST(DensityEnclosure, RadialBoundsAndQuietDistancesHoldThePlainRadialSquare) {
    int casesWithQuietPoints = 0;
    for (const EnclosureCase& c : kEnclosureCases) {
        WaveKernel plain{int16_t(c.n), int16_t(c.l), int16_t(c.m), 0.0, 0.0};
        const orbivis::DensityEnclosure enclosure(plain, c.P);
        std::vector<int32_t> a, b;
        std::vector<double> squares;
        for (int column = 0; column <= c.W2; ++column)
            for (int row = 0; row <= c.H2; ++row) {
                a.push_back(column);
                b.push_back(row);
                // The plain radial factor at the point's distance sqrt(a^2+b^2)/P.
                plain.Radius = std::sqrt(double(column * column + row * row)) / c.P;
                squares.push_back(plain.RadialFkt() * plain.RadialFkt());
            }
        std::vector<orbivis::RadialSquareBounds> bounds(a.size());
        enclosure.encloseRadialSquares(a.data(), b.data(), bounds.data(), a.size());
        // The ceiling is a tenth of the largest R^2 in the quarter.
        const double ceiling = *std::max_element(squares.begin(), squares.end()) / 10.0;
        // The ranges cover squared distances up to W2^2+H2^2, the far corner of the quarter.
        const auto quiet = enclosure.quietDistances(ceiling, int64_t(c.W2) * c.W2 + int64_t(c.H2) * c.H2);
        for (size_t k = 1; k < quiet.size(); ++k)
            ASSERT_LT(quiet[k - 1].last, quiet[k].first) << "sorted, apart";
        auto isQuiet = [&](int64_t squared) {
            return std::any_of(quiet.begin(), quiet.end(), [&](const orbivis::SquaredDistanceRange& range) {
                return range.first <= squared && squared < range.last;
            });
        };
        size_t narrow = 0, nonzero = 0, quietPoints = 0;
        for (size_t k = 0; k < a.size(); ++k) {
            const double R2 = squares[k];
            ASSERT_LE(bounds[k].low, R2) << c.n << c.l << c.m << " a=" << a[k] << " b=" << b[k];
            ASSERT_GE(bounds[k].high, R2) << c.n << c.l << c.m << " a=" << a[k] << " b=" << b[k];
            if (R2 > 1e-240) {
                ++nonzero;
                // Unlike the full enclosure, a zero lower bound is not rejected here.
                narrow += bounds[k].high <= bounds[k].low * (1.0 + 1e-6);
            }
            if (isQuiet(int64_t(a[k]) * a[k] + int64_t(b[k]) * b[k])) {
                ++quietPoints;
                // Being in a quiet range must imply R^2 <= ceiling; points above the ceiling must
                // never be marked quiet, while a quiet point may go unmarked.
                ASSERT_LE(R2, ceiling) << c.n << c.l << c.m << " a=" << a[k] << " b=" << b[k];
            }
        }
        EXPECT_GE(double(narrow), 0.95 * double(nonzero)) << c.n << c.l << c.m;
        casesWithQuietPoints += quietPoints > 0;
    }
    // Far from the nucleus and between the lobes R^2 is small in most states.
    EXPECT_GE(casesWithQuietPoints, 8);
}

// A column's rows split into quiet and other runs, against the squared
// distances row by row.
TEST(RowRuns, CoverTheRowsInOrderAndMarkTheQuietOnes) {
    // Half-open ranges: {0, 1} holds only 0, {5, 17} holds 5 to 16.
    const std::vector<orbivis::SquaredDistanceRange> quiet{{0, 1}, {5, 17}, {26, 27}, {40, 100}, {150, 1000}};
    for (int64_t a : {0, 1, 3, 6, 12, 40}) {
        // Row ranges are inclusive, so {1, 1} is one row and {7, 7} one row as well.
        for (const auto& [firstB, lastB] : {std::pair<int64_t, int64_t>{0, 40}, {1, 1}, {3, 9}, {7, 7}}) {
            int64_t expectedNext = firstB;
            // With a = 3 over rows 3 to 9 the squares are 18, 25, 34, 45, 58, 73, 90, so rows 3 to
            // 5 must arrive in runs marked not quiet and rows 6 to 9 in quiet runs.
            orbivis::forEachRowRun(a, firstB, lastB, quiet, [&](int64_t from, int64_t to, bool isQuiet) {
                // Each run starts where the last ended, so runs leave no gap and never overlap,
                // and 266 rejects empty runs.
                ASSERT_EQ(from, expectedNext) << "a=" << a;
                ASSERT_LT(from, to);
                for (int64_t row = from; row < to; ++row) {
                    const int64_t squared = a * a + row * row;
                    const bool inRange = std::any_of(quiet.begin(), quiet.end(), [&](const auto& range) {
                        return range.first <= squared && squared < range.last;
                    });
                    ASSERT_EQ(isQuiet, inRange) << "a=" << a << " b=" << row;
                }
                expectedNext = to;
            });
            // The runs stop exactly after lastB.
            EXPECT_EQ(expectedNext, lastB + 1) << "a=" << a;
        }
    }
}

TEST(DensityEnclosure, InvalidStatesAreExactlyZero) {
    // l = 3 is not below n = 3, and enclose must give exactly zero for both bounds.
    const orbivis::DensityEnclosure enclosure({3, 3, 0, 0.0, 0.0}, 10.0);
    const int32_t a[3] = {0, 4, 9}, b[3] = {0, 2, 7};
    double low[3], high[3];
    enclosure.enclose(a, b, low, high, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(low[k], 0.0);
        EXPECT_EQ(high[k], 0.0);
    }
}

TEST(FastExponentials, WithinFourUnitsInTheLastPlaceOfTheLibrary) {
    std::vector<double> x, fast;
    // x runs from 0 to about -700 in steps of 0.001, offset by up to 6e-7; exp(-700) is about
    // 1e-304, still a normal double.
    for (int k = 0; k <= 700000; ++k)
        x.push_back(-0.001 * k - 1e-7 * (k % 7));
    x.push_back(-0.0);
    fast.resize(x.size());
    orbivis::fastExponentials(x.data(), fast.data(), x.size());
    double worst = 0.0;
    for (size_t k = 0; k < x.size(); ++k)
        worst = std::max(worst, std::fabs(fast[k] / std::exp(x[k]) - 1.0));
    // Four times the double machine epsilon, measured as relative error against std::exp.
    EXPECT_LE(worst, 4.0 * 2.220446049250313e-16);
    EXPECT_EQ(fast.back(), 1.0);
}

TEST(ExactTrialThresholds, SplitTheStatesAsThePlainTrial) {
    // Models one trial with u = shifted/2^32, the same test u*N/v <= 1 as the plain loop.
    auto plainLights = [](uint32_t shifted, double N, double v) {
        return double(shifted) / 4294967296.0 * N / v <= 1.0;
    };
    const double N = 3.7;
    // With v = 1.85 and N = 3.7, shifted = 2^31 gives exactly 1 and lights while 2^31+1 does not,
    // so lit = 2^31+1 and dark = 2^31.
    for (double v : {1e-300, 1e-12, 0.123456789, 1.85, 3.7, 3.7 * 0.999999999, 7.4, 1e300}) {
        const orbivis::TrialThresholds t = orbivis::exactTrialThresholds(v, N);
        ASSERT_GE(t.lit, 1u) << v;
        EXPECT_TRUE(plainLights(t.lit - 1, N, v)) << v;
        EXPECT_TRUE(plainLights(0, N, v)) << v;
        // dark equal to 0xFFFFFFFF marks the case where every 32-bit value lights, e.g. v >= N,
        // checked at the largest value.
        if (t.dark < 0xFFFFFFFFu) {
            EXPECT_EQ(t.lit, t.dark + 1) << v;
            EXPECT_FALSE(plainLights(t.dark + 1, N, v)) << v;
        } else {
            EXPECT_TRUE(plainLights(0xFFFFFFFFu, N, v)) << v;
        }
    }
    // lit = 0 means no shifted value lights.
    EXPECT_EQ(orbivis::exactTrialThresholds(0.0, N).lit, 0u) << "density 0 draws nothing";
}

// drawDots computes the densities itself from the kernel and P, and must match scatterDots over
// the plain densities in pixels and final seed.
TEST(DrawDots, LightsThePixelsOfTheScatteredPlainDensitiesWithTheSameDraws) {
    for (const EnclosureCase& c : kEnclosureCases) {
        const WaveKernel kernel{int16_t(c.n), int16_t(c.l), int16_t(c.m), 0.0, 0.0};
        // Odd n gives an odd width, e.g. W2 = 150 and n = 1 give 301, and even n gives an even
        // one; the height is always odd.
        const int CW = 2 * c.W2 + (c.n % 2), CH = 2 * c.H2 + 1;
        const std::vector<double> densities = orbivis::quarterPlaneDensities(kernel, c.W2, c.H2, c.P, 1);
        // A normaliser that leaves the trials undecided over much of the
        // picture, as the sampled maxima do.
        const double N = *std::max_element(densities.begin(), densities.end()) * 0.7 + 1e-300;
        platform::Bitmap expected(CW, CH);
        platform::Random plain(4242);
        orbivis::scatterDots(expected.image, densities, c.W2, c.H2, CW, CH, N, plain, 1);
        for (unsigned threads : {1u, 2u, 3u}) {
            platform::Bitmap fast(CW, CH);
            platform::Random random(4242);
            orbivis::drawDots(fast.image, kernel, c.W2, c.H2, CW, CH, c.P, N, random, threads);
            EXPECT_EQ(fast.image, expected.image) << c.n << c.l << c.m << ", " << threads << " threads";
            EXPECT_EQ(random.seed(), plain.seed()) << c.n << c.l << c.m << ", " << threads << " threads";
        }
    }
}

struct PictureCase {
    int n, l, m, S;
    int width, height;
};

class DotPicture : public DotIntensityViewTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DotPicture, InsideTheFrameIsThePlainLoopsPicture) {
    const PictureCase c = GetParam();
    // setState comes before resizeClient, then both generators get seed 777 before the view
    // paints.
    setState(c.n, c.l, c.m, c.S);
    resizeClient(c.width, c.height);
    platform::Random reference(777);
    orbivis::orbivisRandom().setSeed(777);
    form.FormPaint();
    const QImage expected = plainDotPicture(c.width, c.height, reference);
    // Equal seeds mean the view took as many draws as the plain loops.
    EXPECT_EQ(orbivis::orbivisRandom().seed(), reference.seed()) << "the same draws in the same order";
    // Away from the axes, ticks and labels of the frame.
    int lit = 0;
    // Compares only the inner rectangle, 14 pixels below the top, 30 from the left, 35 from the
    // right and bottom edges.
    for (int y = 14; y < c.height - 35; ++y)
        for (int x = 30; x < c.width - 35; ++x) {
            ASSERT_EQ(image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            lit += pixelAt(image(), x, y) == platform::clWhite;
        }
    // More than 100 white pixels, so a match of two black pictures does not pass.
    EXPECT_GT(lit, 100);
}

INSTANTIATE_TEST_SUITE_P(States, DotPicture,
                         ::testing::Values(PictureCase{1, 0, 0, 3, 240, 240}, PictureCase{2, 1, 1, 10, 301, 200},
                                           PictureCase{4, 2, -1, 42, 180, 330},
                                           PictureCase{20, 19, 19, 400, 260, 260}));

// Every valid state up to n = 6 on its automatic scale, the whole picture
// outside the frame and the generator after it.
TEST_F(DotIntensityViewTest, EveryStateUpToSixIsThePlainLoopsPicture) {
    constexpr int kWidth = 170, kHeight = 130;
    resizeClient(kWidth, kHeight);
    for (int n = 1; n <= 6; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                // The scale is 3n^2-l(l+1) clamped to 1..400: n = 2, l = 1 gives 10; n = 6, l = 5
                // gives 78.
                setState(n, l, m, std::clamp(3 * n * n - l * (l + 1), 1, 400));
                // The reference continues from the current global seed, so each state carries on
                // the sequence left by the previous paint.
                platform::Random reference(orbivis::orbivisRandom().seed());
                form.FormPaint();
                const QImage expected = plainDotPicture(kWidth, kHeight, reference);
                ASSERT_EQ(orbivis::orbivisRandom().seed(), reference.seed()) << n << l << m;
                for (int y = 14; y < kHeight - 35; ++y)
                    for (int x = 30; x < kWidth - 35; ++x)
                        ASSERT_EQ(image().pixel(x, y), expected.pixel(x, y)) << n << l << m << " at " << x << "," << y;
            }
}

TEST_F(DotIntensityViewTest, FirstPictureAfterAStartIsAlwaysTheSame) {
    setState(2, 1, 0, 10);
    resizeClient(200, 200);
    form.FormPaint();
    const QImage first = image().copy();
    form.FormPaint();
    // The second paint uses later numbers, so only a reset brings back the first picture.
    EXPECT_NE(image(), first) << "the generator runs on from picture to picture";
    orbivis::resetOrbivisRandom();
    form.FormPaint();
    EXPECT_EQ(image(), first);
    // The form keeps the painted image in picture as well.
    EXPECT_EQ(form.picture, image());
}

TEST_F(DotIntensityViewTest, NucleusOfThreeSIsSaturated) {
    setState(3, 0, 0, 27);
    resizeClient(300, 300);
    form.FormPaint();
    const orbivis::DotIntensityMaxima maxima = orbivis::dotIntensityMaxima(orbivis::state().kernel(), 27);
    // The scan misses the nucleus, so N stays below 7.2 while the density near the centre reaches
    // 9; there every draw lights and the 5x5 centre block must be white.
    EXPECT_LT(2.001 * maxima.maxR, 9.0 * 0.8) << "the scan from r = 3 misses R(0)^2 = 9";
    for (int y = 148; y <= 152; ++y)
        for (int x = 148; x <= 152; ++x)
            EXPECT_EQ(pixelAt(image(), x, y), platform::clWhite) << x << "," << y;
}

TEST(DotIntensityMaxima, ScanTheirRanges) {
    const orbivis::DotIntensityMaxima one = orbivis::dotIntensityMaxima({1, 0, 0, 0.0, 0.0}, 3);
    EXPECT_DOUBLE_EQ(one.maxR, 1.0);
    EXPECT_DOUBLE_EQ(one.maxP, 1.0);
    // Scale 3 for n = 1 gives the radius limit 10 of the rmax formula above, 1001 samples at 0.01
    // steps, plus 117 angles at 0.03 steps.
    EXPECT_NEAR(one.evaluations, 1001 + 117, 2) << "r = 0 .. 10 and theta = 0 .. 3.5";
    // 2p: R^2 = r^2 e^-r peaks at r = 2.
    const orbivis::DotIntensityMaxima p = orbivis::dotIntensityMaxima({2, 1, 1, 0.0, 0.0}, 3);
    // 4e^-2 is about 0.5413, the 2p peak of R^2.
    EXPECT_NEAR(p.maxR, 4.0 * std::exp(-2.0), 1e-9);
    EXPECT_NEAR(p.maxP, 1.0, 1e-3) << "sin^2 sampled every 0.03";
}

TEST(DotIntensityTicks, FollowTheSizeBands) {
    struct Case {
        int size, spacing, first, last, labelLeft;
    };
    // In every row last is S over spacing rounded up and first is its negative, e.g. S = 31: 31/8
    // = 3.875 gives 4; labelLeft drops to 0 from 152 on.
    const Case cases[] = {{1, 1, -1, 1, 1},    {3, 1, -3, 3, 1},     {6, 1, -6, 6, 1},    {7, 2, -4, 4, 1},
                          {11, 2, -6, 6, 1},   {12, 4, -3, 3, 1},    {21, 4, -6, 6, 1},   {22, 8, -3, 3, 1},
                          {31, 8, -4, 4, 1},   {32, 10, -4, 4, 1},   {51, 10, -6, 6, 1},  {52, 20, -3, 3, 1},
                          {71, 20, -4, 4, 1},  {72, 40, -2, 2, 1},   {151, 40, -4, 4, 1}, {152, 50, -4, 4, 0},
                          {250, 50, -5, 5, 0}, {251, 100, -3, 3, 0}, {400, 100, -4, 4, 0}};
    for (const Case& c : cases) {
        const orbivis::DotIntensityTicks ticks = orbivis::dotIntensityTicks(c.size);
        EXPECT_EQ(ticks.spacing, c.spacing) << "S = " << c.size;
        EXPECT_EQ(ticks.first, c.first) << "S = " << c.size;
        EXPECT_EQ(ticks.last, c.last) << "S = " << c.size;
        EXPECT_EQ(ticks.labelLeft, c.labelLeft) << "S = " << c.size;
    }
}

TEST_F(DotIntensityViewTest, FrameTicksCountFromTheCentre) {
    for (int S : {3, 7, 400}) {
        setState(1, 0, 0, S);
        resizeClient(400, 300);
        form.FormPaint();
        const double P = orbivis::state().PixelProEinheit;
        // A 400x300 client has H2 = 150 as the shorter half side, so S = 3 gives P = 50.
        EXPECT_DOUBLE_EQ(P, 150.0 * (4.0 / S) / 4.0) << "P from the shorter side";
        EXPECT_EQ(pixelAt(image(), 300, 300 - 18), platform::clYellow) << "bottom axis";
        EXPECT_EQ(pixelAt(image(), 22, 100), platform::clYellow) << "left axis";
        const orbivis::DotIntensityTicks ticks = orbivis::dotIntensityTicks(S);
        for (int k = ticks.first; k <= ticks.last; ++k) {
            // Tick k sits k*spacing*P pixels from the centre: with S = 3 ticks fall at 50, 100,
            // 150 pixels, so bottom ticks lie at x = 50 to 350.
            const int u = int(platform::Trunc(k * ticks.spacing * P));
            // Ticks off the client are skipped; the bottom ticks are checked at row 284 and the
            // left ones at column 19.
            if (200 + u >= 0 && 200 + u < 400) {
                EXPECT_EQ(pixelAt(image(), 200 + u, 300 - 16), platform::clYellow) << "S=" << S << " k=" << k;
            }
            // A label may cover its own left tick; those of k >= 0 are narrow.
            if (k >= 0 && 150 - u >= 0 && 150 - u < 300) {
                EXPECT_EQ(pixelAt(image(), 19, 150 - u), platform::clYellow) << "S=" << S << " k=" << k;
            }
        }
    }
}

TEST_F(DotIntensityViewTest, AnotherMaximisedViewStopsTheDrawing) {
    resizeClient(100, 100);
    // With MaxFenster set to 6, FormPaint draws no frame and takes no numbers from the generator.
    orbivis::state().MaxFenster = 6;
    form.FormPaint();
    EXPECT_EQ(pixelAt(image(), 22, 50), platform::clBlack) << "no frame drawn";
    EXPECT_EQ(orbivis::orbivisRandom().seed(), 0u) << "no numbers drawn";
}

TEST_F(DotIntensityViewTest, ResizeBlanksAndRequestsARedraw) {
    resizeClient(120, 100);
    form.FormPaint();
    // Cleared first, so the check below shows that the resize alone set NeuPunktdichte to 1.
    orbivis::state().NeuPunktdichte = 0;
    resizeClient(130, 90);
    EXPECT_EQ(orbivis::state().NeuPunktdichte, 1);
    ASSERT_EQ(image().size(), QSize(130, 90));
    // The resized image is entirely black until the next paint.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 130; ++x)
            ASSERT_EQ(pixelAt(image(), x, y), platform::clBlack);
}

TEST_F(DotIntensityViewTest, ExtremeSizesAndEverySizeOfTheCoordinateSystem) {
    // Sizes from empty through one-pixel strips to a large client must paint without changing the
    // image size.
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {1, 5}, {4000, 2500}};
    for (auto [width, height] : sizes) {
        setState(20, 19, -19, 400);
        resizeClient(width, height);
        form.FormPaint();
        ASSERT_EQ(image().size(), QSize(width, height));
    }
    resizeClient(120, 100);
    for (int S = 1; S <= 400; ++S) {
        // l = (S mod 20)/2 always stays below n = 1 + S mod 20, so every state here is valid; m =
        // 0 throughout.
        setState(1 + S % 20, S % 20 / 2, 0, S);
        form.FormPaint();
        // The left axis at column 22 is drawn for every scale from 1 to 400.
        ASSERT_EQ(pixelAt(image(), 22, 50), platform::clYellow) << "S = " << S;
    }
}

TEST(DotIntensityWindow, StartsNormalAsASquareInTheUpperLeft) {
    QMdiArea area;
    auto* form = viewtest::openInArea<DotIntensityView>(area);
    // The window opens in the normal state, as an 850x850 square at the area's origin, with its
    // caption and hint set.
    form->FormCreate();
    EXPECT_EQ(form->windowState(), platform::WindowState::Normal);
    EXPECT_EQ(form->frame()->geometry(), QRect(0, 0, 850, 850));
    EXPECT_EQ(form->caption(), QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    EXPECT_EQ(form->hint(), QStringLiteral("Dot Intensity Representation"));
}

}  // namespace
