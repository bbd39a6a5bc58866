/*
 * Tests the radial view's three paint routines: FormPaint3 draws R, FormPaint draws R^2 and
 * FormPaint2 draws r^2 R^2. Each test sets the shared program state with setQuantumNumbers,
 * setSize or state(), sizes the client area, calls a paint routine and reads pixels back from
 * image(). The checks cover where the axes and curve stand, the expectation bar Shape1 and its
 * hint, the tick bands from radialTicks and the accessible description. They also cover blanking,
 * drawing while another view is maximised, extreme sizes, the maximum scan radialMaximum, and the
 * window's own behaviour inside an MDI area.
 */
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/RadialView.h"
#include "platform/Colors.h"
#include "platform/Hints.h"
#include "platform/Screen.h"
#include "platform/numbers/Numbers.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include "ViewTestSupport.h"

#include <cmath>
#include <vector>

namespace {

using orbivis::RadialCurve;
using orbivis::RadialView;
using platform::TColor;
using viewtest::pixelAt;
using viewtest::setQuantumNumbers;
using viewtest::setSize;

// Rows of column x that hold the curve's red.
std::vector<int> redRows(const QImage& image, int x) {
    // y counts down the image from the top, so rows come out in ascending order: front() is the
    // topmost red pixel and back() the lowest.
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, x, y) == platform::clRed)
            rows.push_back(y);
    return rows;
}

// Where the picture's axes stand: the value axis in column 15, the r axis
// 18 pixels above the bottom in the squared modes.
constexpr int kValueAxisX = 15;
// In the squared modes the axis row is clientHeight - 18, so a 200-pixel-high client puts it at
// row 182.
constexpr int kBottomAxisRise = 18;

class RadialViewTest : public viewtest::DetachedView<RadialView> {};

TEST_F(RadialViewTest, RModeOfTwoSCrossesTheMiddleAxisAtTwoLengthUnits) {
    setQuantumNumbers(2, 0, 0);
    setSize(6);
    resizeClient(415, 300);
    form.FormPaint3();
    // In R mode the r axis runs through the middle of the 300-pixel height, at row 150.
    const int B = 150;
    // Size 6 gives 415 * (4 / 6) / 4 = 69.17 pixels per unit, so r = 2 lies
    // at 15 + 138.
    const int crossing = 153;
    EXPECT_DOUBLE_EQ(orbivis::state().PixelProEinheit, 415.0 / 6.0);
    ASSERT_EQ(form.picture, image()) << "the window shows the drawn picture";
    // R(0) is the maximum: the curve starts at the top of the plotting range.
    ASSERT_FALSE(redRows(image(), 16).empty());
    EXPECT_LE(redRows(image(), 16).front(), 7) << "the curve starts at (15, 4)";
    // Every seventh column is sampled, stopping two short of the crossing so columns where the
    // curve passes through row 150 are left out.
    for (int x = 17; x < crossing - 2; x += 7) {
        const auto rows = redRows(image(), x);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_LT(rows.back(), B) << "above the r axis before r = 2, x = " << x;
    }
    // Sampling starts three columns past the crossing, and the lowest red pixel is no longer what
    // counts: the topmost one must lie below the axis.
    for (int x = crossing + 3; x < 415 - 40; x += 7) {  // the unit text is red too
        const auto rows = redRows(image(), x);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_GT(rows.front(), B) << "below the r axis after r = 2, x = " << x;
    }
    EXPECT_EQ(pixelAt(image(), 200, B), platform::clBlack) << "middle r axis";
    EXPECT_EQ(pixelAt(image(), kValueAxisX, B - 40), platform::clBlack) << "value axis in the upper half";
    EXPECT_EQ(pixelAt(image(), kValueAxisX, B + 40), platform::clWhite) << "no value axis below the middle";
}

TEST_F(RadialViewTest, SquaredModesSitOnTheBottomAxisAndPeakAtTheTopOfTheRange) {
    setQuantumNumbers(1, 0, 0);
    setSize(3);
    resizeClient(315, 200);
    form.FormPaint();
    // B = 200 - 18 = 182, and the plotting range reaches up CH - 20 = 180 rows to row 2.
    const int B = 200 - kBottomAxisRise;
    ASSERT_FALSE(redRows(image(), 16).empty());
    EXPECT_LE(redRows(image(), 16).front(), 6) << "R^2(0) = max at y = B - (CH - 20) = 2";
    EXPECT_EQ(pixelAt(image(), 100, B), platform::clBlack);
    // r^2 R^2 of 1s peaks at r = 1, one P = 105 px right of the axis.
    form.FormPaint2();
    ASSERT_FALSE(redRows(image(), 120).empty());
    // With P = 315 / 3 = 105, r = 1 falls on column 15 + 105 = 120, where the peak touches row 2
    // exactly.
    EXPECT_EQ(redRows(image(), 120).front(), 2);
    // r^2 R^2 is zero at r = 0, so in the first columns the curve stays low, within 32 rows of the
    // axis at 182.
    for (int x = 16; x < 30; ++x) {
        const auto rows = redRows(image(), x);
        if (!rows.empty()) {
            EXPECT_GT(rows.front(), 150) << "r^2 R^2 starts on the axis, x = " << x;
        }
    }
}

// One bar case: the quantum numbers n and l, the size S, the client width, the expected left
// column of Shape1 and its expected hint.
struct BarCase {
    int n, l;
    int size, clientWidth;
    int left;
    const char* hint;
};

class ExpectationBar : public RadialViewTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ExpectationBar, StandsAtTheRoundedExpectationValueWithItsHint) {
    const BarCase c = GetParam();
    setQuantumNumbers(c.n, c.l, 0);
    setSize(c.size);
    resizeClient(c.clientWidth, 120);
    form.FormPaint2();
    ASSERT_TRUE(form.Shape1->isVisibleTo(&form));
    // The left column is expectation * P + 14, rounded half to even, with P = width / S. For 3d at
    // S = 20 and width 400, P = 20 and 10.5 * 20 + 14 = 224. For n = 20 at S = 400 and width 800,
    // P = 2 and 600 * 2 + 14 = 1214.
    EXPECT_EQ(form.Shape1->geometry(), QRect(c.left, 0, 2, 105));
    EXPECT_EQ(platform::hintOf(form.Shape1), QString::fromUtf8(c.hint));
    EXPECT_EQ(form.Shape1->toolTip(), QString::fromUtf8(c.hint)) << "the bar shows its hint";
    form.FormPaint();
    EXPECT_FALSE(form.Shape1->isVisibleTo(&form)) << "only the r^2 R^2 mode shows the bar";
}

// The hint values agree with (3n^2 - l(l+1)) / 2: 1.5 for 1s, 10.5 for 3d and 600 for n = 20, l =
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, ExpectationBar,
                         ::testing::Values(
                             // P = 3: 1.5 P + 14 = 18.5 rounds to the even 18; the window is too
                             // narrow for a curve but still gets its bar.
                             BarCase{1, 0, 4, 12, 18, "radialer Erwartungswert :1.5 [a0]"},
                             BarCase{1, 0, 4, 15, 20, "radialer Erwartungswert :1.5 [a0]"},  // 19.625
                             BarCase{1, 0, 4, 400, 164, "radialer Erwartungswert :1.5 [a0]"},
                             BarCase{3, 2, 20, 400, 224, "radialer Erwartungswert :10.5 [a0]"},
                             BarCase{20, 0, 400, 800, 1214, "radialer Erwartungswert :600.0 [a0]"}));

TEST_F(RadialViewTest, ExpectationHintNamesTheCurrentUnit) {
    setQuantumNumbers(1, 0, 0);
    // Only the bracketed unit follows Einheit; the number stays 1.5.
    orbivis::state().Einheit = QStringLiteral("r0");
    resizeClient(300, 120);
    form.FormPaint2();
    EXPECT_EQ(platform::hintOf(form.Shape1), QStringLiteral("radialer Erwartungswert :1.5 [r0]"));
}

TEST(RadialTicks, FollowTheSizeBands) {
    struct Case {
        int size, spacing, last;
    };
    // Each pair of rows gives the two ends of a band that shares one spacing. In every row last is
    // size / spacing rounded up, e.g. 62 / 20 = 3.1 gives 4, so the last label, 80, reaches the
    // size.
    const Case cases[] = {{1, 1, 1},    {3, 1, 3},    {6, 1, 6},     {7, 2, 4},    {11, 2, 6},
                          {12, 4, 3},   {21, 4, 6},   {22, 8, 3},    {41, 8, 6},   {42, 10, 5},
                          {61, 10, 7},  {62, 20, 4},  {91, 20, 5},   {92, 40, 3},  {151, 40, 4},
                          {152, 50, 4}, {250, 50, 5}, {251, 100, 3}, {400, 100, 4}};
    for (const Case& c : cases) {
        const orbivis::RadialTicks ticks = orbivis::radialTicks(c.size);
        EXPECT_EQ(ticks.spacing, c.spacing) << "S = " << c.size;
        EXPECT_EQ(ticks.last, c.last) << "S = " << c.size;
    }
}

struct TickCase {
    int size;
    std::vector<int> labels;
};

class RadialTickMarks : public RadialViewTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(RadialTickMarks, StandAtTheirDistanceBelowTheAxis) {
    const TickCase c = GetParam();
    setQuantumNumbers(1, 0, 0);
    setSize(c.size);
    resizeClient(615, 200);
    form.FormPaint();
    const orbivis::RadialTicks ticks = orbivis::radialTicks(c.size);
    std::vector<int> labels;
    // The labels run from 0 to last * spacing in steps of spacing, e.g. S = 7 gives 0, 2, 4, 6, 8.
    for (int k = 0; k <= ticks.last; ++k)
        labels.push_back(k * ticks.spacing);
    EXPECT_EQ(labels, c.labels);
    const double P = orbivis::state().PixelProEinheit;
    const int B = 200 - kBottomAxisRise;
    for (int label : c.labels) {
        // P is 615 / S, so for S = 7 the label 8 lands at 15 + trunc(8 * 87.86) = 717, beyond the
        // 615-pixel picture.
        const int x = kValueAxisX + int(platform::Trunc(label * P));
        if (x >= 615)
            continue;  // the last tick may lie beyond the right edge
        // A tick is a black pixel two rows below the axis; the pixel to its right one row below
        // must not be black, so the tick is not part of a horizontal line there.
        EXPECT_EQ(pixelAt(image(), x, B + 2), platform::clBlack) << "tick " << label;
        if (x > 16) {
            EXPECT_NE(pixelAt(image(), x + 1, B + 1), platform::clBlack) << "tick " << label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RadialTickMarks,
                         ::testing::Values(TickCase{3, {0, 1, 2, 3}}, TickCase{7, {0, 2, 4, 6, 8}},
                                           TickCase{400, {0, 100, 200, 300, 400}}));

// A screen reader hears the picture: the description follows the state.
TEST_F(RadialViewTest, ThePictureIsDescribedWithItsNodes) {
    // The interface is queried again on each call, so each check reads the description as it
    // stands after the latest paint.
    auto description = [this] { return QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Description); };
    EXPECT_TRUE(description().contains(QStringLiteral("blank"))) << description().toStdString();
    setQuantumNumbers(3, 0, 0);
    setSize(20);
    resizeClient(415, 300);
    form.FormPaint();
    // 3s has n - l - 1 = 2 radial nodes, at (9 ± 3√3) / 2 a0, which round to 1.90 and 7.10.
    EXPECT_TRUE(description().contains(QStringLiteral("Nodes at r = 1.90 and 7.10 a0"))) << description().toStdString();
    setQuantumNumbers(2, 1, 0);
    form.FormPaint2();
    // 2p has n - l - 1 = 0 radial nodes.
    EXPECT_TRUE(description().contains(QStringLiteral("No node"))) << description().toStdString();
}

TEST_F(RadialViewTest, PaintRoutinesSetTheirCaptionsAndOnlyTheSquaredModeTheHint) {
    resizeClient(200, 100);
    // The hint is set beforehand so the test can show which routines replace it: only FormPaint
    // does.
    form.setHint(QStringLiteral("before"));
    form.FormPaint3();
    EXPECT_EQ(form.caption(), QStringLiteral("R(n,l): Radial Function"));
    EXPECT_EQ(form.hint(), QStringLiteral("before"));
    form.FormPaint2();
    EXPECT_EQ(form.caption(), QStringLiteral("r^2*R(n,l)^2: r^2*Radial Function^2"));
    EXPECT_EQ(form.hint(), QStringLiteral("before"));
    form.FormPaint();
    EXPECT_EQ(form.caption(), QStringLiteral("R(n,l)^2 : Radial Function^2"));
    EXPECT_EQ(form.hint(), QStringLiteral("R(n,l)^2 : Radial Function^2"));
}

TEST_F(RadialViewTest, AnotherMaximisedViewStopsTheDrawingButNotTheCaption) {
    resizeClient(200, 100);
    // A non-zero MaxFenster other than this view's own value leaves the picture all white and the
    // bar hidden, but the caption still changes.
    orbivis::state().MaxFenster = 1;
    form.FormPaint2();
    EXPECT_EQ(form.caption(), QStringLiteral("r^2*R(n,l)^2: r^2*Radial Function^2"));
    EXPECT_FALSE(form.Shape1->isVisibleTo(&form));
    for (int x = 0; x < 200; x += 5)
        for (int y = 0; y < 100; y += 5)
            ASSERT_EQ(pixelAt(image(), x, y), platform::clWhite);
    // 5 is the value the radial view itself sets when it is maximised (see
    // MaximisingClaimsTheViewsAndRestoringGivesThemBack), so the pass draws again.
    orbivis::state().MaxFenster = 5;
    form.FormPaint2();
    EXPECT_EQ(pixelAt(image(), 100, 100 - kBottomAxisRise), platform::clBlack);
}

TEST_F(RadialViewTest, LeerBlanksThePicture) {
    resizeClient(200, 100);
    form.FormPaint();
    // Row 82 is the bottom axis of a 100-pixel client: 100 - 18.
    ASSERT_EQ(pixelAt(image(), 100, 82), platform::clBlack);
    form.FormLeer2();
    EXPECT_EQ(pixelAt(image(), 100, 82), platform::clWhite);
    form.FormPaint();
    form.FormLeer();
    EXPECT_EQ(pixelAt(form.picture, 100, 82), platform::clWhite);
}

TEST_F(RadialViewTest, NarrowWindowDrawsItsAxesWithoutACurve) {
    // Widths 0 to 14 leave no room for a curve. For widths above 3 the bottom axis still reaches
    // column width - 4, and no red may appear in rows 0 to 79.
    for (int width : {0, 1, 5, 14}) {
        resizeClient(width, 120);
        form.FormPaint3();
        form.FormPaint();
        if (width > 3) {
            EXPECT_EQ(pixelAt(image(), width - 1 - 3, 120 - kBottomAxisRise), platform::clBlack) << width;
        }
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 80; ++y)
                ASSERT_NE(pixelAt(image(), x, y), platform::clRed) << width;
    }
}

TEST_F(RadialViewTest, ExtremeSizesAndStatesDrawInsideThePicture) {
    // The sizes include an empty, a one-pixel, a barely wider and a very large client.
    const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {15, 15}, {16, 3}, {4000, 2500}};
    const int states[][2] = {{1, 0}, {20, 0}, {20, 19}, {7, 3}};
    // 5 sizes × 4 states × 2 scales give 40 runs of all three modes. Each run has to finish with
    // the picture the same size as the client.
    for (auto [width, height] : sizes)
        for (auto [n, l] : states)
            for (int S : {1, 400}) {
                setQuantumNumbers(n, l, 0);
                setSize(S);
                resizeClient(width, height);
                form.FormPaint();
                form.FormPaint2();
                form.FormPaint3();
                ASSERT_EQ(image().size(), QSize(width, height));
            }
}

TEST_F(RadialViewTest, EverySizeOfTheCoordinateSystemDraws) {
    // n = 20, l = 19 is the largest n with its largest l.
    setQuantumNumbers(20, 19, 0);
    resizeClient(120, 60);
    for (int S = 1; S <= 400; ++S) {
        setSize(S);
        form.FormPaint3();
        // In R mode the r axis runs through the middle row, 30 of 60, so column 60 there stays
        // black at every S.
        ASSERT_EQ(pixelAt(image(), 60, 30), platform::clBlack) << "S = " << S;
    }
}

TEST(RadialScan, FindsTheLargestSampledValue) {
    orbivis::WaveKernel kernel{1, 0, 0, 0.0, 0.0};
    // The scan keeps the largest sampled value; for 1s, R and R^2 are largest at r = 0, where they
    // are 1.
    EXPECT_DOUBLE_EQ(orbivis::radialMaximum(kernel, RadialCurve::R, 3).maximum, 1.0);
    EXPECT_DOUBLE_EQ(orbivis::radialMaximum(kernel, RadialCurve::RSquared, 3).maximum, 1.0);
    // r^2 e^-2r peaks at r = 1.
    EXPECT_NEAR(orbivis::radialMaximum(kernel, RadialCurve::r2RSquared, 3).maximum, std::exp(-2.0), 1e-6);
    const orbivis::RadialScan scan = orbivis::radialMaximum(kernel, RadialCurve::RSquared, 3);
    // 801 = 8 / 0.01 + 1 samples, counting both ends of the range.
    EXPECT_NEAR(scan.evaluations, 801, 1) << "r = 0 .. 8 in steps of 0.01";
    // 2p: |R| = r e^(-r/2) peaks at r = 2; the scan steps S/2000 = 0.2.
    orbivis::WaveKernel p{2, 1, 0, 0.0, 0.0};
    // r = 2 is 10 steps of 0.2, so the peak itself is sampled and the maximum matches 2e^-1 almost
    // exactly. 91 samples = 18 / 0.2 + 1.
    EXPECT_NEAR(orbivis::radialMaximum(p, RadialCurve::R, 400).maximum, 2.0 * std::exp(-1.0), 1e-12);
    EXPECT_NEAR(orbivis::radialMaximum(p, RadialCurve::R, 400).evaluations, 91, 1) << "r = 0 .. 18";
}

class RadialWindow : public viewtest::ViewInArea<RadialView> {};

TEST_F(RadialWindow, StartsMinimisedInTheLowerThirdAndResizeRequestsARedraw) {
    form->FormCreate();
    // FormCreate leaves the view minimised. Once restored, its frame stands at (0, 600), two
    // fifths of the screen width wide and 280 high.
    EXPECT_EQ(form->windowState(), platform::WindowState::Minimized);
    form->setWindowState(platform::WindowState::Normal);
    EXPECT_EQ(form->frame()->geometry(), QRect(0, 600, platform::screenWidth() * 2 / 5, 280));
    orbivis::state().NeuRadial = 0;
    // Resizing the client sets NeuRadial to 1 and makes the bitmap the client's size.
    form->setClientSize(300, 150);
    EXPECT_EQ(orbivis::state().NeuRadial, 1);
    EXPECT_EQ(form->bitmap().image.size(), QSize(300, 150));
}

TEST_F(RadialWindow, OpeningFromTheIconRequestsARedraw) {
    form->FormCreate();
    orbivis::state().NeuRadial = 0;
    form->setWindowState(platform::WindowState::Normal);
    // Pending events are processed so the restore has been handled before NeuRadial is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(orbivis::state().NeuRadial, 1);
    form->FormPaint();
    // Once the view is open, the bottom axis is drawn black at clientHeight - 18.
    EXPECT_EQ(form->picture.pixel(100, form->clientHeight() - kBottomAxisRise), qRgb(0, 0, 0)) << "drawn once open";
}

TEST_F(RadialWindow, MaximisingClaimsTheViewsAndRestoringGivesThemBack) {
    form->setWindowState(platform::WindowState::Maximized);
    QCoreApplication::processEvents();
    // Maximising this view sets MaxFenster to 5 and restoring sets it back to 0; a resize later
    // leaves another view's value, here 6, alone.
    EXPECT_EQ(orbivis::state().MaxFenster, 5);
    form->setWindowState(platform::WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(orbivis::state().MaxFenster, 0);
    orbivis::state().MaxFenster = 6;
    form->setClientSize(310, 150);
    EXPECT_EQ(orbivis::state().MaxFenster, 6) << "another view's maximisation stays";
}

}  // namespace
