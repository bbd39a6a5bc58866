// The viewer's pictures on a screen with more device pixels than window
// units. The test command runs this suite once at the screen's own scale
// and again with QT_SCALE_FACTOR 2 and 1.5 (ctest DeviceScale.*).

#include "ViewerWindowFixture.h"
#include "common/DeviceScale.h"
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/DotIntensityView.h"
#include "orbivis/windows/FormulaView.h"
#include "orbivis/windows/ReliefView.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/MdiForm.h"
#include "platform/numbers/Random.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace orbivis {
namespace {

using testsupport::find;
using testsupport::isDoubled;
using testsupport::printedPictures;
using testsupport::requestedScale;
using testsupport::twoByTwoBlocks;

class ViewerDeviceScale : public ViewerWindowFixture {};

TEST_F(ViewerDeviceScale, TheRadialAndSphericalPicturesHaveTheScreensDevicePixels) {
    const double scale = requestedScale();
    for (const char* name : {"Form5", "Form6"}) {
        SCOPED_TRACE(name);
        auto* view = find<platform::MdiForm>(form, name);
        ASSERT_DOUBLE_EQ(view->devicePixelRatioF(), scale) << "the screen's scale is the one asked for";
        const QImage& picture = view->picture;
        testsupport::expectClientAtScale(*view, picture, scale);
        // At scale 2 the curve, the axes' slanted arrow heads and the
        // letters are drawn at the device pixels, not as doubled window
        // pixels (then no block would be mixed).
        if (scale == 2.0) {
            EXPECT_GT(twoByTwoBlocks(picture, qRgb(255, 255, 255)).mixedShare(), 0.25);
        }
    }
}

// The formula window shows the formula set at least as finely as the
// screen's device pixels, in the same window size as at scale 1.
TEST_F(ViewerDeviceScale, TheFormulaIsShownAtTheScreensDevicePixels) {
    const double scale = requestedScale();
    auto* view = find<platform::MdiForm>(form, "Form4");
    const QPixmap shown = find<QLabel>(view, "Image1")->pixmap();
    const QImage plain = formulaPicture(QStringLiteral("Formel310"));
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), plain.size());
    EXPECT_EQ(view->clientWidth(), plain.width() + 2);
    EXPECT_GE(shown.devicePixelRatio(), scale);
    if (scale == 2.0) {
        EXPECT_GT(twoByTwoBlocks(shown.toImage(), qRgb(255, 255, 255)).mixedShare(), 0.25);
    }
}

// The share of lit (white) pixels in the middle of a dot picture, away
// from the frame and its labels.
double litShare(const QImage& picture) {
    const QRect middle(picture.width() / 5, picture.height() / 5, picture.width() * 3 / 5, picture.height() * 3 / 5);
    long lit = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            lit += picture.pixel(x, y) == qRgb(255, 255, 255);
    return double(lit) / (double(middle.width()) * middle.height());
}

// The dot and colour pictures run their rule on every device pixel: the
// dots are as dense and the colour classes' borders lie where they lie in
// the same pictures made at the window's pixels.
TEST_F(ViewerDeviceScale, TheDotAndColourPicturesRunTheirRulesOnEveryDevicePixel) {
    const double scale = requestedScale();
    const ProgramState& s = state();
    const WaveKernel kernel = s.kernel();

    // Large pictures, so that the dots' counts differ little by chance.
    auto* dots = find<DotIntensityView>(form, "Form1");
    auto* colours = find<ColoredView>(form, "Form3");
    dots->setBounds(0, 0, 640, 640);
    colours->setBounds(0, 0, 640, 680);
    QApplication::processEvents();
    find<QPushButton>(form, "Button1")->click();
    QApplication::processEvents();
    const QImage& dotPicture = dots->picture;
    EXPECT_EQ(dotPicture.width(), int(std::lround(dots->clientWidth() * scale)));
    EXPECT_EQ(dotPicture.height(), int(std::lround(dots->clientHeight() * scale)));
    const int CW = dots->clientWidth(), CH = dots->clientHeight();
    QImage windowDots(CW, CH, QImage::Format_RGB32);
    windowDots.fill(qRgb(0, 0, 0));
    const DotIntensityMaxima dotMaxima = dotIntensityMaxima(kernel, s.size());
    platform::Random random(4711);
    // Pixels per length unit as the window computes them.
    auto unitPixels = [&s](int width, int height) { return std::min(width / 2, height / 2) * s.Zoom / 4.0; };
    drawDots(windowDots, kernel, CW / 2, CH / 2, CW, CH, unitPixels(CW, CH), dotMaxima.maxR * dotMaxima.maxP * 2.001,
             random, 1);
    const double windowShare = litShare(windowDots);
    ASSERT_GT(windowShare, 0.01);
    EXPECT_NEAR(litShare(dotPicture) / windowShare, 1.0, 0.05) << litShare(dotPicture) << " against " << windowShare;

    const QImage& colourPicture = colours->picture;
    const int B = colours->BildHoehe;
    EXPECT_EQ(colourPicture.height(), int(std::lround(B * scale)));
    QImage windowColours(colours->clientWidth(), B, QImage::Format_RGB32);
    windowColours.fill(qRgb(0, 0, 0));
    const ColoredMaxima colourMaxima = coloredMaxima(kernel);
    paintColoredQuarter(windowColours, kernel, colours->clientWidth(), B, unitPixels(colours->clientWidth(), B),
                        colourMaxima.maxR, colourMaxima.maxR * colourMaxima.maxP * 1.001, colours->Farbtabelle, 1, {});
    // Away from the frame, the device pixel at the place of each window
    // pixel has that window pixel's class, but for some on a border.
    int compared = 0, same = 0;
    for (int y = B / 5; y < B * 4 / 5; ++y)
        for (int x = colours->clientWidth() / 5; x < colours->clientWidth() * 4 / 5; ++x) {
            ++compared;
            same += colourPicture.pixel(int(std::lround(x * scale)), int(std::lround(y * scale))) ==
                    windowColours.pixel(x, y);
        }
    EXPECT_GT(same, compared * 97 / 100);
}

// The share of a picture's pixels that are black.
double blackShare(const QImage& picture) {
    long black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            black += picture.pixel(x, y) == qRgb(0, 0, 0);
    return double(black) / (double(picture.width()) * picture.height());
}

// The topmost black device pixel of column x at or below row `from`, in
// window units; -1 when the column has none.
double topmostBlack(const QImage& picture, int x, int from, double scale) {
    for (int y = from; y < picture.height(); ++y)
        if (picture.pixel(x, y) == qRgb(0, 0, 0))
            return y / scale;
    return -1.0;
}

// The relief runs its rows, its points and the hidden-line rule on the
// device pixels: a row every two device pixels, one device pixel thin, so
// as much of the picture is ink as in the same relief made at the window's
// pixels, and its outline lies where that relief has it.
TEST_F(ViewerDeviceScale, TheReliefRunsItsRowsAndHiddenLinesOnTheDevicePixels) {
    const double scale = requestedScale();
    auto* relief = find<ReliefView>(form, "Form2");
    relief->setWindowState(platform::WindowState::Normal);
    relief->setBounds(0, 0, 640, 480);
    QApplication::processEvents();
    find<QPushButton>(form, "Button1")->click();
    QApplication::processEvents();
    const QImage& picture = relief->picture;
    const int CW = relief->clientWidth(), CH = relief->clientHeight();
    ASSERT_EQ(picture.width(), int(std::lround(CW * scale)));
    ASSERT_EQ(picture.height(), int(std::lround(CH * scale)));

    const ProgramState& s = state();
    const WaveKernel kernel = s.kernel();
    const ReliefMaxima maxima = reliefMaxima(kernel, s.size());
    const double P = std::min(CW / 2, CH / 2) * s.Zoom / 4.0;
    const double hs = (double(CH) / (maxima.maxR * maxima.maxP * 1.001)) / 3.0;
    const std::vector<int> rows = reliefRows(CH);
    const int xmax = reliefWidth(CW);
    QImage windowRelief(CW, CH, QImage::Format_RGB32);
    windowRelief.fill(qRgb(255, 255, 255));
    drawRelief(windowRelief, rows, reliefDensities(kernel, rows, CW, CH, xmax, P, 1), CH, xmax, hs, qRgb(0, 0, 0));

    const double windowShare = blackShare(windowRelief);
    ASSERT_GT(windowShare, 0.05);
    EXPECT_NEAR(blackShare(picture) / windowShare, 1.0, 0.1) << blackShare(picture) << " against " << windowShare;

    // The outline, below the value axis's label, in the columns away from
    // the label "2" beside the axis.
    const int labelTop = 15;
    int compared = 0, near = 0;
    for (int x = CW / 5; x < CW * 4 / 5; ++x) {
        if (std::abs(x - (CW / 2 + 18)) < 12)
            continue;
        const double windowTop = topmostBlack(windowRelief, x, labelTop, 1.0);
        const double deviceTop =
            topmostBlack(picture, int(std::lround(x * scale)), int(std::lround(labelTop * scale)), scale);
        ++compared;
        near += windowTop >= 0.0 && deviceTop >= 0.0 && std::abs(windowTop - deviceTop) <= 2.0;
    }
    EXPECT_GT(near, compared * 9 / 10) << near << " of " << compared << " columns";
    if (scale == 2.0) {
        EXPECT_GT(twoByTwoBlocks(picture, qRgb(255, 255, 255)).mixedShare(), 0.25);
    }
}

// A print draws the window at the page's resolution: the pictures that a
// pass draws the same way every time are drawn again at that resolution,
// the dots (drawn by chance) are the screen's, doubled; the screen keeps
// its pictures.
TEST_F(ViewerDeviceScale, APrintDrawsThePicturesAgainAtThePagesResolution) {
    // "All visible" has laid the views out side by side; the formula
    // window, which may cover a corner of one, is put out of sight.
    find<platform::MdiForm>(form, "Form4")->frame()->hide();
    QApplication::processEvents();
    std::map<std::string, QImage> before;
    for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"})
        before[name] = find<ViewForm>(form, name)->picture;

    std::vector<platform::MdiForm*> views;
    for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"})
        views.push_back(find<platform::MdiForm>(form, name));
    std::map<std::string, QImage> printed = printedPictures(form->centralWidget(), views);
    for (const char* name : {"Form2", "Form3", "Form5", "Form6"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(twoByTwoBlocks(printed[name], qRgb(255, 255, 255)).mixed, 100);
    }
    EXPECT_TRUE(isDoubled(printed["Form1"], before["Form1"]));
    EXPECT_EQ(twoByTwoBlocks(printed["Form1"], qRgb(255, 255, 255)).mixed, 0);
    for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"}) {
        SCOPED_TRACE(name);
        const ViewForm* view = find<ViewForm>(form, name);
        EXPECT_EQ(view->picture, before[name]);
        EXPECT_EQ(view->bitmap().image, before[name]);
    }

    // With a redraw pending the picture is not the state's: the print
    // shows it as the screen does.
    state().Neu3D = 1;
    printed = printedPictures(form->centralWidget(), views);
    EXPECT_TRUE(isDoubled(printed["Form2"], before["Form2"]));
    EXPECT_EQ(twoByTwoBlocks(printed["Form2"], qRgb(255, 255, 255)).mixed, 0);
    state().Neu3D = 0;
}

}  // namespace
}  // namespace orbivis
