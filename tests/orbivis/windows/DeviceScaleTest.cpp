// The viewer's pictures on a screen with more device pixels than window
// units. The test command runs this suite once at the screen's own scale
// and again with QT_SCALE_FACTOR 2 and 1.5 (ctest DeviceScale.*).

#include "common/TestSupport.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace orbivis {
namespace {

using testsupport::find;

// The scale the test command asked for.
double requestedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

class ViewerDeviceScale : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        find<QAction>(form, "NormalEinstellung1")->trigger();
        find<platform::Edit>(form, "Edit1")->assignText("3");
        find<platform::Edit>(form, "Edit2")->assignText("1");
        find<platform::Edit>(form, "Edit3")->assignText("0");
        find<QPushButton>(form, "Button1")->click();
        QApplication::processEvents();
    }
    void TearDown() override { delete form; }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

// Of the 2×2 blocks of device pixels that are not all white, the share that
// are not of one colour.
double mixedShare(const QImage& picture) {
    int inked = 0, mixed = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb a = picture.pixel(x, y), b = picture.pixel(x + 1, y), c = picture.pixel(x, y + 1),
                       d = picture.pixel(x + 1, y + 1);
            const QRgb white = qRgb(255, 255, 255);
            if (a == white && b == white && c == white && d == white)
                continue;
            ++inked;
            mixed += !(a == b && b == c && c == d);
        }
    return inked ? double(mixed) / inked : 0.0;
}

TEST_F(ViewerDeviceScale, TheRadialAndSphericalPicturesHaveTheScreensDevicePixels) {
    const double scale = requestedScale();
    for (const char* name : {"Form5", "Form6"}) {
        SCOPED_TRACE(name);
        auto* view = find<platform::MdiForm>(form, name);
        ASSERT_DOUBLE_EQ(view->devicePixelRatioF(), scale) << "the screen's scale is the one asked for";
        const QImage& picture = view->picture;
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
        EXPECT_EQ(picture.width(), int(std::lround(view->clientWidth() * scale)));
        EXPECT_EQ(picture.height(), int(std::lround(view->clientHeight() * scale)));
        // At scale 2 the curve, the axes' slanted arrow heads and the
        // letters are drawn at the device pixels, not as doubled window
        // pixels (then no block would be mixed).
        if (scale == 2.0) {
            EXPECT_GT(mixedShare(picture), 0.25);
        }
    }
}

}  // namespace
}  // namespace orbivis
