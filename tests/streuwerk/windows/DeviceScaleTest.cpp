// The counting experiment's pictures on a screen with more device pixels
// than window units. The test command runs this suite once at the screen's
// own scale and again with QT_SCALE_FACTOR 2 and 1.5 (ctest DeviceScale.*).

#include "StreuwerkWindowFixture.h"
#include "common/DeviceScale.h"
#include "common/TestSupport.h"
#include "platform/MdiForm.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QPushButton>

#include <cmath>

namespace streuwerk {
namespace {

using testsupport::find;
using testsupport::requestedScale;
using testsupport::twoByTwoBlocks;

class CountingDeviceScale : public StreuwerkWindowFixture {};

TEST_F(CountingDeviceScale, TheGraphAndThePolarDiagramHaveTheScreensDevicePixels) {
    const double scale = requestedScale();
    enterSimulationMode(3000);
    main->Panel1->SimulStartStop->click();
    for (int tick = 0; tick < 40; ++tick)
        main->Timer1Timer();
    const struct {
        const char* name;
        QRgb background;
    } views[] = {{"Graph", qRgb(255, 255, 255)}, {"Form1", qRgb(0, 128, 128)}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        auto* form = find<platform::MdiForm>(main, view.name);
        ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), scale) << "the screen's scale is the one asked for";
        const QImage& picture = form->picture;
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
        EXPECT_EQ(picture.width(), int(std::lround(form->clientWidth() * scale)));
        EXPECT_EQ(picture.height(), int(std::lround(form->clientHeight() * scale)));
        if (scale == 2.0) {
            EXPECT_GT(twoByTwoBlocks(picture, view.background).mixedShare(), 0.1)
                << "drawn at the device pixels, not doubled";
        }
    }
}

// The trajectory view after a family and a single shot: paths, circle,
// axes and read-out at the device pixels; the persistent picture that a
// repaint shows has them too.
TEST_F(CountingDeviceScale, TheTrajectoryViewHasTheScreensDevicePixels) {
    const double scale = requestedScale();
    enterTrajectoryMode();
    main->SpeedPanel->BitBtn4->click();
    shootToEnd();
    auto* view = main->Berechnungwindow.data();
    ASSERT_DOUBLE_EQ(view->devicePixelRatioF(), scale);
    const QImage& picture = view->picture;
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
    EXPECT_EQ(picture.width(), int(std::lround(view->clientWidth() * scale)));
    EXPECT_EQ(picture.height(), int(std::lround(view->clientHeight() * scale)));
    EXPECT_EQ(view->Image1.image.size(), picture.size());
    if (scale == 2.0) {
        EXPECT_GT(twoByTwoBlocks(picture, qRgb(255, 255, 255)).mixedShare(), 0.1)
            << "drawn at the device pixels, not doubled";
    }
}

// The animation's set-up and the scintillation screen, with a few tracks
// and flashes.
TEST_F(CountingDeviceScale, TheSetUpAndTheScreenHaveTheScreensDevicePixels) {
    const double scale = requestedScale();
    state().RandomGenerator.setSeed(4711);
    main->Panel3->BitBtn6->click();  // Start
    for (int tick = 0; tick < 200; ++tick)
        main->Timer1Timer();
    for (platform::MdiForm* form : {static_cast<platform::MdiForm*>(main->trickFilmwindow.data()),
                                    static_cast<platform::MdiForm*>(main->szintillation.data())}) {
        SCOPED_TRACE(form->objectName().toStdString());
        ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), scale);
        const QImage& picture = form->picture;
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
        EXPECT_EQ(picture.width(), int(std::lround(form->clientWidth() * scale)));
        EXPECT_EQ(picture.height(), int(std::lround(form->clientHeight() * scale)));
        if (scale == 2.0) {
            EXPECT_GT(twoByTwoBlocks(picture, qRgb(0, 0, 0)).mixedShare(), 0.1)
                << "drawn at the device pixels, not doubled";
        }
    }
}

}  // namespace
}  // namespace streuwerk
