// The child windows of the scattering program over their life: closed by the
// person while their mode goes on, and the panel controls that act on them.

#include "StreuwerkWindowFixture.h"
#include "common/TestSupport.h"
#include "platform/MdiForm.h"
#include "platform/RadioGroup.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace streuwerk;

namespace {

class WindowLifeTest : public StreuwerkWindowFixture {
protected:
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testsupport::RecordingNotifier notifier;
};

TEST_F(WindowLifeTest, F6BringsBackAClosedTrajectoryWindowAndItsShotsWork) {
    main->Berechnung->trigger();
    ASSERT_TRUE(main->Berechnungwindow);
    main->Berechnungwindow->frame()->close();
    flushDeletes();
    ASSERT_FALSE(main->Berechnungwindow) << "closing frees the window";

    // The panel's handlers meet no window and do nothing.
    main->SpeedPanel->BitBtn3->click();
    main->Timer1Timer();
    EXPECT_FALSE(scatteringState().TrajectoryRunning);

    main->Berechnung->trigger();
    ASSERT_TRUE(main->Berechnungwindow);
    EXPECT_EQ(main->Berechnungwindow->windowState(), platform::WindowState::Maximized);
    EXPECT_TRUE(main->Berechnung->isChecked());
    main->SpeedPanel->BitBtn3->click();
    int ticks = 0;
    while (scatteringState().TrajectoryRunning && ticks < 100000) {
        main->Timer1Timer();
        ++ticks;
    }
    EXPECT_GT(ticks, 10);
    EXPECT_FALSE(scatteringState().AngleText.isEmpty());
}

TEST_F(WindowLifeTest, ChoosingTheScintillationOptionAlreadyChosenKeepsTheScreen) {
    ScintillationScreen* screen = main->szintillation;
    ASSERT_TRUE(screen);
    platform::RadioGroup* choice = main->Panel3->RadioGroup1;
    const int chosen = choice->itemIndex();
    // A flash that remains on the screen.
    const QRgb flash = qRgb(255, 255, 0);
    screen->picture.setPixel(10, 10, flash);
    choice->button(chosen)->click();
    EXPECT_EQ(choice->itemIndex(), chosen);
    EXPECT_EQ(screen->picture.pixel(10, 10), flash) << "the screen was redrawn";
    // The other option redraws it, as before.
    choice->button(1 - chosen)->click();
    EXPECT_NE(screen->picture.pixel(10, 10), flash);
}

}  // namespace
