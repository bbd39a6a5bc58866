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
#include <map>
#include <string>
#include <vector>

namespace streuwerk {
namespace {

using testsupport::find;
using testsupport::printedPictures;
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
        testsupport::expectClientAtScale(*form, picture, scale);
        if (scale == 2.0) {
            EXPECT_GT(twoByTwoBlocks(picture, view.background).mixedShare(), 0.1)
                << "drawn at the device pixels, not doubled";
        }
    }
}

// A print draws the graph and the polar diagram of the present counts
// again at the page's resolution; the screen keeps its pictures.
TEST_F(CountingDeviceScale, APrintDrawsTheGraphAndThePolarDiagramAtThePagesResolution) {
    enterSimulationMode(3000);
    main->Panel1->SimulStartStop->click();
    for (int tick = 0; tick < 40; ++tick)
        main->Timer1Timer();
    const std::vector<platform::MdiForm*> views{find<platform::MdiForm>(main, "Graph"),
                                                find<platform::MdiForm>(main, "Form1")};
    std::map<std::string, QImage> before;
    for (platform::MdiForm* view : views)
        before[view->objectName().toStdString()] = view->picture;

    std::map<std::string, QImage> printed = printedPictures(main->centralWidget(), views);
    ASSERT_EQ(printed.size(), 2u);
    const std::map<std::string, QRgb> backgrounds{{"Graph", qRgb(255, 255, 255)}, {"Form1", qRgb(0, 128, 128)}};
    for (platform::MdiForm* view : views) {
        const std::string name = view->objectName().toStdString();
        SCOPED_TRACE(name);
        // Below the graph's legend, a label that prints sharp anyway (from
        // an even row, so that doubled pixels stay in whole blocks).
        const QImage& region = printed[name];
        const int top = region.height() / 8 * 2;
        const QImage drawn = region.copy(0, top, region.width(), region.height() - top);
        EXPECT_GT(twoByTwoBlocks(drawn, backgrounds.at(name)).mixed, 100);
        EXPECT_EQ(view->picture, before[name]);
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
    testsupport::expectClientAtScale(*view, picture, scale);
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
        testsupport::expectClientAtScale(*form, picture, scale);
        if (scale == 2.0) {
            EXPECT_GT(twoByTwoBlocks(picture, qRgb(0, 0, 0)).mixedShare(), 0.1)
                << "drawn at the device pixels, not doubled";
        }
    }
}

}  // namespace
}  // namespace streuwerk
