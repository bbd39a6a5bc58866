/*
 * Checks the save and copy picture commands for each child window of the scattering program, in
 * the mode in which that window exists. The animation and scintillation windows are checked in the
 * start mode, the calculation window after switching to Berechnung, and Form1 and Graph after
 * switching to Simulation. No errors may have been reported by the end.
 */
#include "common/PictureCommandsCheck.h"
#include "streuwerk/AngularGraph.h"
#include "streuwerk/AnimationWindow.h"
#include "streuwerk/PolarDiagram.h"
#include "streuwerk/ScatteringMainWindow.h"
#include "streuwerk/ScintillationScreen.h"
#include "streuwerk/TrajectoryWindow.h"

#include <QTimer>

using namespace streuwerk;

namespace {

TEST(ScatteringPictureCommands, SaveAndCopyGiveThePixelsOfEachWindowInEachMode) {
    testsupport::RecordingNotifier notifier;
    ScatteringMainWindow* main = CreateStreuwerk();
    main->Timer1->stop();
    // The main window is shown at a fixed size, and pending events are processed, so that its
    // windows are laid out and painted and have pixels to compare.
    main->showNormal();
    main->resize(1200, 800);
    QApplication::processEvents();

    testsupport::checkPictureCommands(main, main->trickFilmwindow, false);
    testsupport::checkPictureCommands(main, main->szintillation, false);
    main->Berechnung->trigger();
    testsupport::checkPictureCommands(main, main->Berechnungwindow, false);
    main->Simulation->trigger();
    testsupport::checkPictureCommands(main, main->Form1, false);
    testsupport::checkPictureCommands(main, main->Graph, false);
    EXPECT_TRUE(notifier.errors.isEmpty());
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
