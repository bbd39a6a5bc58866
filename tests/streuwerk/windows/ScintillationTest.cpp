#include "common/TestSupport.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/ScintillationScale.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include "common/PictureSupport.h"

#include <gtest/gtest.h>

namespace streuwerk {
namespace {

using platform::TColor;
using testsupport::countColor;
using testsupport::pixelAt;

// A strip 1440 wide: 4 pixels per degree, the centre at column 720.
TEST(ScintillationScaleTest, CirclesTicksAndLabelsFollowTheDegreeScale) {
    const ScintillationScale scale(1440, 60);
    EXPECT_EQ(scale.circleBox(2), (CanvasBox{640, -50, 800, 110}));
    // Negative k gives the same circle with its corners swapped.
    EXPECT_EQ(scale.circleBox(-2), (CanvasBox{800, 110, 640, -50}));
    EXPECT_EQ(scale.circleBox(0), (CanvasBox{720, 30, 720, 30}));
    EXPECT_EQ(scale.labelCorner(16), QPoint(720 + 640 - 6, 30 + 10));
    EXPECT_EQ(scale.labelCorner(-16), QPoint(720 - 640 - 6, 40));
    EXPECT_EQ(scale.tickX(1), 760);
    EXPECT_EQ(scale.tickX(-17), 720 - 680);
    EXPECT_EQ(scale.tickTop(), 25);
    EXPECT_EQ(scale.tickBottom(), 35);
    // 40.5 pixels per ten degrees: columns round half to even.
    const ScintillationScale odd(1458, 88);
    EXPECT_EQ(odd.tickX(1), 770);  // 769.5
    EXPECT_EQ(odd.tickX(3), 850);  // 850.5
    EXPECT_EQ(odd.circleBox(2), (CanvasBox{648, -37, 810, 125}));
}

TEST(ScintillationScaleTest, FlashesLieAtFourFifthsOfTheScaleRadiusAroundTheCentre) {
    const ScintillationScale scale(1440, 60);
    const struct {
        double angle;
        int azimuth;
        QPoint flash;
    } cases[] = {
        {90.0, 0, {720 - 288, 30}},   // azimuth 0 to the left
        {90.0, 90, {720, 30 + 288}},  // 90 below the centre (off the strip)
        {90.0, 180, {720 + 288, 30}},    {90.0, 270, {720, 30 - 288}},
        {10.0, 45, {720 - 23, 30 + 23}},                           // 32 · cos 45° = 22.6
        {0.0, 123, {720, 30}},           {-0.0001, 0, {720, 30}},  // the hair below 0° stays at the centre
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale.flashPosition(c.angle, c.azimuth), c.flash) << c.angle << "° at " << c.azimuth;
}

class ScintillationWindowTest : public ::testing::Test {
protected:
    void SetUp() override { scatteringState().resetToStartValues(); }
    void TearDown() override { scatteringState().resetToStartValues(); }
};

TEST_F(ScintillationWindowTest, EmptyScreenHasAxisCirclesTicksAndRedLabels) {
    ScintillationScreen screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("szintillation"));
    EXPECT_EQ(screen.caption(), QStringLiteral("Szintillation Screen"));
    screen.resize(1440, 60);
    screen.FormResize();
    const QImage& image = screen.picture;
    ASSERT_EQ(image.size(), QSize(1440, 60));
    // The axis across the whole strip.
    EXPECT_EQ(countColor(image, platform::clSilver, QRect(0, 30, 1440, 1)), 1440);
    // The 20° circle (radius 80) as an outline only: its left and right
    // columns near the axis are silver, the inside stays black.
    EXPECT_EQ(pixelAt(image, 640, 27), platform::clSilver);
    EXPECT_EQ(pixelAt(image, 799, 27), platform::clSilver);
    EXPECT_EQ(pixelAt(image, 700, 20), platform::clBlack);
    // The 10° tick at column 760 from row 25 to 34, the end left out.
    EXPECT_EQ(countColor(image, platform::clSilver, QRect(760, 25, 1, 10)), 10);
    EXPECT_EQ(pixelAt(image, 760, 24), platform::clBlack);
    EXPECT_EQ(pixelAt(image, 760, 35), platform::clBlack);
    // Labels: red text below the axis at every circle, none above it.
    for (int k : {-16, -8, 0, 2, 16}) {
        const QPoint corner = ScintillationScale(1440, 60).labelCorner(k);
        EXPECT_GT(countColor(image, platform::clRed, QRect(corner, QSize(30, 16))), 5) << k;
    }
    EXPECT_EQ(countColor(image, platform::clRed, QRect(0, 0, 1440, 30)), 0);
    EXPECT_EQ(countColor(image, platform::clLime), 0);
}

TEST_F(ScintillationWindowTest, AClickOrARedrawWipesEverySpot) {
    ScintillationScreen screen;
    screen.resize(720, 60);
    screen.FormResize();
    const QImage empty = screen.picture.copy();
    for (int x : {100, 360, 500})
        screen.Image1.setPixel(x, 10, platform::clLime);
    ASSERT_EQ(countColor(screen.picture, platform::clLime), 3);
    QTest::mouseClick(&screen, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(countColor(screen.picture, platform::clLime), 3);
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(countColor(screen.picture, platform::clLime), 0);
    EXPECT_EQ(screen.picture, empty);
}

TEST_F(ScintillationWindowTest, ExtremeSizesDrawWithinThePicture) {
    ScintillationScreen screen;
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(0, 88), QSize(36, 5), QSize(4000, 2500)}) {
        screen.resize(size);
        screen.FormResize();
        // A picture without pixels is a null picture of size 0 x 0.
        EXPECT_EQ(screen.picture.size(), size.isEmpty() ? QSize(0, 0) : size);
    }
    // The largest strip still shows the axis and its outermost circle.
    EXPECT_EQ(pixelAt(screen.picture, 3999, 1250), platform::clSilver);
    const CanvasBox box = ScintillationScale(4000, 2500).circleBox(16);
    EXPECT_EQ(pixelAt(screen.picture, box.x1, 1240), platform::clSilver);
}

TEST_F(ScintillationWindowTest, StartUpPlacesTheStripAtTheBottomWithWeakActivity) {
    ScatteringMainWindow* main = CreateStreuwerk();
    main->Timer1->stop();
    QApplication::processEvents();
    const ScatteringState& s = scatteringState();
    ScintillationScreen* screen = main->szintillation;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(s.ActivityLevel, 6);
    EXPECT_EQ(screen->left(), 1);
    EXPECT_EQ(screen->top(), s.MainClientHeight - 93);
    EXPECT_EQ(screen->frame()->width(), s.MainClientWidth - 5);
    EXPECT_EQ(screen->frame()->height(), ScintillationScreen::kHeight);
    // A fixed border without border icons.
    EXPECT_EQ(screen->frame()->minimumSize(), screen->frame()->maximumSize());
    EXPECT_FALSE(screen->frame()->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(screen->frame()->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(screen->picture.size(), screen->size());
    // At the start size only the smallest circles fit: the 20° circle
    // crosses the axis twice and leaves the strip at top and bottom.
    const QImage& image = screen->picture;
    const int w = screen->clientWidth(), h = screen->clientHeight();
    const CanvasBox box = ScintillationScale(w, h).circleBox(2);
    EXPECT_LT(box.y1, 0);
    const int cx = w / 2;
    EXPECT_GT(countColor(image, platform::clSilver, QRect(box.x1, 0, cx - box.x1, 1)), 0);
    EXPECT_GT(countColor(image, platform::clSilver, QRect(box.x1, h - 1, cx - box.x1, 1)), 0);
    EXPECT_EQ(pixelAt(image, box.x1, h / 2 - 1), platform::clSilver);
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace streuwerk
