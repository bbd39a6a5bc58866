/*
 * Runs the shared save-and-copy picture check on every child window, in the order the modes show
 * them. The animation and scintillation windows come first, then the trajectory window after
 * Berechnung, then the polar diagram and the graph after Simulation.
 */
#include "common/PictureCommandsCheck.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <QTimer>

using namespace streuwerk;

namespace {

TEST(ScatteringPictureCommands, SaveAndCopyGiveThePixelsOfEachWindowInEachMode) {
    testsupport::RecordingNotifier notifier;
    ScatteringMainWindow* main = CreateStreuwerk();
    main->Timer1->stop();
    // A normal, fixed 1200 by 800 window gives every child a picture of a known, non-empty size
    // before the checks.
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
    // Deleting and flushing deferred deletes removes the child windows before the next test.
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
