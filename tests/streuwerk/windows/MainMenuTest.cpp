/*
 * Tests the main window's menu commands: putting the child windows back in place, the hidden help
 * items' keys, the short-guide check mark, the About box, printing and exit. Each test gets a
 * fresh ScatteringMainWindow from CreateStreuwerk with Timer1 stopped, so nothing advances unless
 * a test asks for it. Each test also waits until the window is active, because key clicks go to
 * the active window. The shared scattering state is read for the client size and changed before
 * switching modes. The RecordingNotifier collects error messages that some tests expect to stay
 * empty.
 */
#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/MdiForm.h"
#include "platform/PrintToFit.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AboutBox.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace streuwerk {
namespace {

using testsupport::find;

// Shorthand for the process-wide scattering state, which all windows read and the tests change
// directly.
ScatteringState& state() { return scatteringState(); }

class MainMenuTest : public ::testing::Test {
protected:
    // Stopping Timer1 keeps ticks from moving particles or windows while a test runs.
    void SetUp() override {
        main = CreateStreuwerk();
        main->Timer1->stop();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // The help viewer is shared across tests, so it is closed here; deleting through the
    // QPointer's data is harmless when the exit test has already destroyed the window, since
    // deleting a null pointer does nothing.
    void TearDown() override {
        platform::helpViewer().close();
        delete main.data();
        // Flushes windows scheduled with deleteLater so none survive into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Uses the frame's geometry, the rectangle that setBounds moves and that the expected layouts
    // are given in.
    static QRect bounds(platform::MdiForm* form) { return form->frame()->geometry(); }

    // Moves the window away from where it starts.
    static void scatter(platform::MdiForm* form) {
        const QRect start = bounds(form);
        // From (0, 0, 300, 200) this gives (37, 23, 280, 207), so a later reset has to both move
        // and resize the window.
        form->setBounds(start.left() + 37, start.top() + 23, start.width() - 20, start.height() + 7);
        // Without this check a reset test could pass even though nothing had ever moved.
        ASSERT_EQ(bounds(form).topLeft(), start.topLeft() + QPoint(37, 23));
    }

    testsupport::RecordingNotifier notifier;
    QPointer<ScatteringMainWindow> main;
};

TEST_F(MainMenuTest, InitialPositionsPlaceTheWindowsOfTheAnimationAndSimulationModes) {
    const ScatteringState& s = state();
    const int w = s.MainClientWidth;
    const int h = s.MainClientHeight;
    scatter(main->trickFilmwindow);
    scatter(main->szintillation);
    // Minimising the screen checks that the reset also restores the window to its normal state.
    main->szintillation->setWindowState(platform::WindowState::Minimized);
    main->auffrischen1->trigger();
    // With a client area of 1000 by 700, the animation gets (0, 0, 995, 605) and the screen below
    // it gets (1, 607, 995, 88).
    EXPECT_EQ(bounds(main->trickFilmwindow), QRect(0, 0, w - 5, h - 95));
    EXPECT_EQ(bounds(main->szintillation), QRect(1, h - 93, w - 5, 88));
    EXPECT_EQ(main->szintillation->windowState(), platform::WindowState::Normal);

    // Preset so that switching to the Simulation mode starts at a known rate of 2 particles per
    // tick.
    state().SpeedTested = true;
    state().ParticlesPerTick = 2;
    main->Simulation->trigger();
    scatter(main->Form1);
    scatter(main->Graph);
    main->auffrischen1->trigger();
    // With 1000 by 700, the polar diagram gets (0, 0, 720, 685) and the graph (730, 0, 260, 685),
    // 10 pixels to its right.
    EXPECT_EQ(bounds(main->Form1), QRect(0, 0, w - 280, h - 15));
    EXPECT_EQ(bounds(main->Graph), QRect(w - 270, 0, 260, h - 15));
}

TEST_F(MainMenuTest, InitialPositionsLeaveTheMaximisedTrajectoryWindowAlone) {
    main->Berechnung->trigger();
    ASSERT_TRUE(main->Berechnungwindow);
    const QRect before = bounds(main->Berechnungwindow);
    // Called directly rather than through the menu action, and it must keep both the bounds and
    // the maximised state.
    main->auffrischen();
    EXPECT_EQ(bounds(main->Berechnungwindow), before);
    EXPECT_EQ(main->Berechnungwindow->windowState(), platform::WindowState::Maximized);
}

// The three items are invisible in the menu, but F1 and Ctrl+F1 must still open their help files.
TEST_F(MainMenuTest, HiddenHelpItemsAnswerTheirKeys) {
    for (QAction* hidden : {main->Programmbedienung1, main->Streuwerkstreuung1, main->Kurzanleitung})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    QTest::keyClick(main, Qt::Key_F1);
    EXPECT_EQ(platform::helpViewer().currentFile(), QStringLiteral("Streuwerk.HLP"));
    EXPECT_TRUE(platform::helpViewer().isVisible());
    // The help viewer takes activation, so the main window is activated again before the second
    // key.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(platform::helpViewer().currentFile(), QStringLiteral("KOMPENDA.HLP"));
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(MainMenuTest, TheShortGuideItemOnlyTogglesItsCheckMark) {
    EXPECT_TRUE(main->Kurzanleitung->isChecked());
    main->KurzanleitungClick();
    EXPECT_FALSE(main->Kurzanleitung->isChecked());
    main->Kurzanleitung->trigger();
    EXPECT_TRUE(main->Kurzanleitung->isChecked());
}

// The About action runs the box modally, so trigger only returns once OK is clicked; the
// zero-delay timer fires inside that modal loop, notes whether the box is the active modal widget,
// and then clicks OK.
TEST_F(MainMenuTest, TheAboutBoxShowsItsTextsModallyAndClosesWithOk) {
    AboutDialog* box = main->AboutBox;
    ASSERT_NE(box, nullptr);
    bool shown = false;
    QTimer::singleShot(0, main, [&] {
        shown = box->isVisible() && QApplication::activeModalWidget() == box;
        find<QPushButton>(box, QStringLiteral("OKButton"))->click();
    });
    main->About1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Informations"));
    EXPECT_EQ(find<QLabel>(box, QStringLiteral("ProductName"))->text(), QStringLiteral("Streuwerk"));
    EXPECT_EQ(find<QLabel>(box, QStringLiteral("Version"))->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(find<QLabel>(box, QStringLiteral("Comments"))->text(),
              QStringLiteral("A program for simulationg the scattering experiment of Streuwerk "));
    EXPECT_FALSE(find<QLabel>(box, QStringLiteral("ProgramIcon"))->pixmap().isNull());
}

TEST_F(MainMenuTest, PrintPutsTheMainWindowOnAPage) {
    QTemporaryDir dir;
    // The application's shared printer is pointed at a PDF in a temporary directory and reset
    // afterwards, so later tests print as usual.
    QPrinter& printer = platform::applicationPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("streuwerk.pdf")));
    main->Drucken1->trigger();
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_TRUE(notifier.errors.isEmpty());
    // A file of more than 1000 bytes shows that the page got content.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("streuwerk.pdf"))).size(), 1000);
}

TEST_F(MainMenuTest, CloseStopsTheTimerAndEndsTheMainWindow) {
    main->Timer1->start();
    main->ExitItem->trigger();
    // The window may already be gone after Exit, so its state is checked only while the QPointer
    // still holds it.
    if (main) {
        EXPECT_FALSE(main->Timer1->isActive());
        EXPECT_FALSE(main->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the deferred deletes, the window must be destroyed.
    EXPECT_TRUE(main.isNull());
}

}  // namespace
}  // namespace streuwerk
