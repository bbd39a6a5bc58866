// The pictures in words as a screen reader gets them (the accessible
// description and the list items of each child window), and the keys that
// do on the pictures what the mouse does.

#include "StreuwerkWindowFixture.h"
#include "common/AccessibleTree.h"
#include "common/TestSupport.h"
#include "platform/ScrollBar.h"
#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SourceShape.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <ostream>
#include <set>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

QString description(QWidget* form) {
    return QAccessible::queryAccessibleInterface(form)->text(QAccessible::Description);
}

// The rows a screen reader steps through: the form's list items.
QStringList listItems(QWidget* form) { return testsupport::listItemNames(form); }

// The number in a read-out such as "scattering angle from formla: 16.2° ".
QString readoutNumber(const QString& readout) { return readout.section(QLatin1Char(':'), 1).chopped(2).trimmed(); }

class PictureWordsTest : public StreuwerkWindowFixture {
protected:
    // Gives the trajectory form the keyboard, as activating its window does.
    QWidget* focusTrajectoryForm() {
        main->activateWindow();
        main->Berechnungwindow->setFocus();
        QApplication::processEvents();
        return QApplication::focusWidget();
    }

    testsupport::RecordingNotifier notifier;
};

TEST_F(PictureWordsTest, TheTrajectoryWordsHoldTheShotsNumbersAndFollowTheView) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    TrajectoryPanel* panel = main->SpeedPanel;
    const QString before = description(view);
    EXPECT_TRUE(before.contains("stands at an impact parameter of 200 fm")) << before.toStdString();
    EXPECT_TRUE(before.contains("No path drawn yet. Press Space to fire an alpha particle")) << before.toStdString();

    QSignalSpy announced(view, &platform::MdiForm::pictureChanged);
    panel->BitBtn3->click();
    for (int tick = 0; tick < 20; ++tick)
        main->Timer1Timer();
    QApplication::processEvents();
    EXPECT_EQ(announced.count(), 1);  // one pass of the event loop, one announcement
    const QString flying = description(view);
    EXPECT_TRUE(flying.contains("A particle with an impact parameter of 200 fm and 4.0 MeV is in flight"))
        << flying.toStdString();
    EXPECT_TRUE(flying.contains("shows a scattering angle of " + readoutNumber(state().AngleText) + " degrees"))
        << flying.toStdString() << " / " << state().AngleText.toStdString();

    for (int tick = 0; state().TrajectoryRunning && tick < 1000; ++tick)
        main->Timer1Timer();
    const QString shot = description(view);
    EXPECT_FALSE(shot.contains("in flight")) << shot.toStdString();
    EXPECT_TRUE(shot.contains("Last single shot: impact parameter 200 fm, energy 4.0 MeV, nucleus charge 79."))
        << shot.toStdString();
    EXPECT_TRUE(shot.contains("deflected upward by ")) << shot.toStdString();
    // The running read-out's last value (at the edge of the view, 3000 fm).
    EXPECT_TRUE(shot.contains("the running scattering angle (its position seen from the nucleus) was 19.4 degrees"))
        << shot.toStdString();
    // The formula's angle is the one the picture's read-out shows.
    ASSERT_EQ(state().AngleText, "scattering angle from formla: 16.2° ");
    EXPECT_TRUE(shot.contains("the scattering formula gives 16.2 degrees")) << shot.toStdString();

    panel->ScrollBar9->setPosition(50);
    panel->ScrollBar2->setPosition(55);
    panel->ScrollBar1->setPosition(-150);
    shootToEnd();
    const QString below = description(view);
    EXPECT_TRUE(below.contains("stands at an impact parameter of -150 fm")) << below.toStdString();
    EXPECT_TRUE(below.contains("Last single shot: impact parameter -150 fm, energy 5.5 MeV, nucleus charge 50."))
        << below.toStdString();
    EXPECT_TRUE(below.contains("deflected downward by ")) << below.toStdString();
    EXPECT_TRUE(below.contains("the scattering formula gives " + readoutNumber(state().AngleText) + " degrees"))
        << below.toStdString() << " / " << state().AngleText.toStdString();

    panel->BitBtn4->click();
    const QStringList rows = listItems(view);
    ASSERT_EQ(rows.size(), 21);
    EXPECT_TRUE(rows.first().startsWith("Path 1: impact parameter -400 fm, deflected downward by "))
        << rows.first().toStdString();
    EXPECT_TRUE(rows[10].startsWith("Path 11: impact parameter 0 fm, deflected by 180.0 degrees"))
        << rows[10].toStdString();
    EXPECT_TRUE(rows.last().startsWith("Path 21: impact parameter 400 fm, deflected upward by "))
        << rows.last().toStdString();
    EXPECT_TRUE(description(view).contains("Family of 21 paths at 5.5 MeV, nucleus charge 50"))
        << description(view).toStdString();

    // Erasing the paths empties the words.
    panel->BitBtn5->click();
    EXPECT_TRUE(description(view).contains("No path drawn yet.")) << description(view).toStdString();
    EXPECT_TRUE(listItems(view).isEmpty());
    // The circle and the zoom are in the words.
    panel->ScrollBar3->setPosition(120);
    EXPECT_TRUE(description(view).contains("a dotted circle of 120 fm radius")) << description(view).toStdString();
    panel->BitBtn2->click();
    EXPECT_TRUE(description(view).contains("3200 fm high")) << description(view).toStdString();
}

// The keys drag the source by 1 pixel (arrows) or 10 (Page Up, Page Down),
// grabbed at the row of the impact parameter it marks: n arrow presses and
// one mouse drag by n pixels from that row must leave the impact parameter
// and the source at the same place.
TEST_F(PictureWordsTest, TheArrowAndPageKeysMoveTheSourceAsADragByAsManyPixels) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    platform::ScrollBar* impact = main->SpeedPanel->ScrollBar1;
    SourceShape* source = view->RadioProbe;
    QWidget* focused = focusTrajectoryForm();
    ASSERT_EQ(focused, view);

    struct Case {
        Qt::Key key;
        int presses;
        int pixels;  // down is positive
    };
    const Case cases[] = {
        {Qt::Key_PageUp, 1, -10},  {Qt::Key_Up, 10, -10},  {Qt::Key_Up, 1, -1},
        {Qt::Key_PageDown, 1, 10}, {Qt::Key_Down, 10, 10}, {Qt::Key_PageDown, 3, 30},
    };
    // Starts whose marks lie on either of the shape's two middle rows.
    std::set<int> grabRows;
    for (const int start : {100, 101, 102, 103}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "from " << start << " fm, key " << c.key << " x" << c.presses);
            impact->setPosition(start);
            // The canvas row of the impact parameter, within the source shape.
            const int grabRow = state().NucleusY - int(std::lround(start * state().PixelsPerFm)) - source->y();
            ASSERT_GE(grabRow, 0);
            ASSERT_LT(grabRow, SourceShape::kHeight);
            grabRows.insert(grabRow);
            QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(10, grabRow));
            QTest::mouseMove(source, QPoint(10, grabRow + c.pixels));
            main->Timer1Timer();  // the drag follows at the tick
            QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, QPoint(10, grabRow + c.pixels));
            const int dragged = impact->position();
            const int draggedTop = source->y();
            // Up is a larger impact parameter, by about a pixel's worth of fm each.
            EXPECT_NEAR(dragged - start, -c.pixels / state().PixelsPerFm, 0.5 / state().PixelsPerFm + 1.0);

            impact->setPosition(start);
            for (int i = 0; i < c.presses; ++i)
                QTest::keyClick(focused, c.key);
            EXPECT_EQ(impact->position(), dragged);
            EXPECT_EQ(source->y(), draggedTop);
            EXPECT_FALSE(state().Dragging);
            EXPECT_TRUE(
                description(view).contains(QStringLiteral("stands at an impact parameter of %1 fm").arg(dragged)));
        }
    }
    EXPECT_EQ(grabRows.size(), 2u);

    // At the end of the range the source stays, and the next key in the
    // other direction moves it at once.
    impact->setPosition(impact->maximum());
    QTest::keyClick(focused, Qt::Key_PageUp);
    EXPECT_EQ(impact->position(), impact->maximum());
    QTest::keyClick(focused, Qt::Key_Down);
    EXPECT_LT(impact->position(), impact->maximum());
    // With a modifier the keys do nothing, as a drag with a modifier.
    const int kept = impact->position();
    QTest::keyClick(focused, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(impact->position(), kept);
}

TEST_F(PictureWordsTest, SpaceFiresAShotAsTheRightClickOnTheSourceDoesAndThatClickOpensNoMenu) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    QWidget* focused = focusTrajectoryForm();
    ASSERT_EQ(focused, view);
    main->SpeedPanel->ScrollBar1->setPosition(-60);

    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(state().ShotRequested);
    EXPECT_FALSE(state().TrajectoryRunning);
    main->Timer1Timer();  // the shot starts at the tick, as after a right click
    EXPECT_FALSE(state().ShotRequested);
    EXPECT_TRUE(state().TrajectoryRunning);
    EXPECT_DOUBLE_EQ(state().ImpactParameter, -60.0);
    for (int tick = 0; state().TrajectoryRunning && tick < 1000; ++tick)
        main->Timer1Timer();
    EXPECT_TRUE(description(view).contains("Last single shot: impact parameter -60 fm"))
        << description(view).toStdString();

    // A held Space repeats without firing again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(focused, &repeat);
    EXPECT_FALSE(state().ShotRequested);

    // The right click on the source requests the shot; its context-menu
    // event stops there instead of opening the picture's menu.
    QTest::mouseClick(view->RadioProbe, Qt::RightButton);
    EXPECT_TRUE(state().ShotRequested);
    bool menuOpened = false;
    QTimer::singleShot(0, [&menuOpened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 4), view->RadioProbe->mapToGlobal(QPoint(5, 4)));
    QApplication::sendEvent(view->RadioProbe, &menuRequest);
    QApplication::processEvents();
    EXPECT_FALSE(menuOpened);
}

TEST_F(PictureWordsTest, TheGraphAndThePolarDiagramListTheHitsOfALoadedDataFile) {
    state().SpeedTested = true;  // the one-second speed test is tested on its own
    state().ParticlesPerTick = 2;
    main->Simulation->trigger();
    QApplication::processEvents();
    AngularGraph* graph = main->Graph;
    PolarDiagram* polar = main->Form1;
    EXPECT_TRUE(description(graph).contains("No hits yet, so no bars.")) << description(graph).toStdString();
    EXPECT_TRUE(listItems(polar).isEmpty());

    SimulationData data;
    data.totalSimulated = 5000;
    data.count(1) = 600;
    data.count(-1) = 400;
    data.count(2) = 60;
    data.count(-2) = 40;
    data.count(30) = 3;
    data.count(-30) = 2;
    data.count(150) = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gold.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(formatDataFile(data));
    file.close();
    platform::setFileChooser([&path](const platform::FileRequest&) { return path; });
    QSignalSpy graphAnnounced(graph, &platform::MdiForm::pictureChanged);
    main->Laden1->trigger();
    QApplication::processEvents();
    ASSERT_EQ(notifier.informations.value(0), "Daten erfolgreich geladen!");
    EXPECT_GE(graphAnnounced.count(), 1);

    const QStringList rows = listItems(graph);
    ASSERT_EQ(rows.size(), 180 + 11);
    // The curve passes through the hits of 1 degree at 1.4 degrees.
    EXPECT_EQ(rows[0], "1 degree: 1000 hits, curve 1000");
    EXPECT_TRUE(rows[1].startsWith("2 degrees: 100 hits, curve ")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith("3 degrees: no hits, curve ")) << rows[2].toStdString();
    EXPECT_TRUE(rows[29].startsWith("30 degrees: 5 hits, curve ")) << rows[29].toStdString();
    EXPECT_TRUE(rows[149].startsWith("150 degrees: 1 hit, curve ")) << rows[149].toStdString();
    const QString graphWords = description(graph);
    EXPECT_TRUE(graphWords.contains("5000 particles simulated.")) << graphWords.toStdString();
    EXPECT_TRUE(graphWords.contains("Blue bars at 4 angles; the largest bin is 1 degree with 1000 hits."))
        << graphWords.toStdString();

    EXPECT_EQ(listItems(polar), QStringList({"1 degree: 600 hits above the beam, 400 hits below.",
                                             "2 degrees: 60 hits above the beam, 40 hits below.",
                                             "30 degrees: 3 hits above the beam, 2 hits below.",
                                             "150 degrees: 1 hit above the beam, none below."}));
    const QString polarWords = description(polar);
    EXPECT_TRUE(polarWords.contains("5000 particles simulated.")) << polarWords.toStdString();
    EXPECT_TRUE(polarWords.contains("stands for 700 hits. The longest bar: 1 degree above the beam, with 600 hits."))
        << polarWords.toStdString();

    // Erasing empties both pictures and their words.
    main->Panel1->Neu->click();
    EXPECT_TRUE(description(graph).contains("0 particles simulated. No hits yet, so no bars."))
        << description(graph).toStdString();
    EXPECT_TRUE(listItems(polar).isEmpty());
}

TEST_F(PictureWordsTest, TheAnimationWordsCountTheParticlesAndTheScreensFlashes) {
    AnimationWindow* setup = main->trickFilmwindow;
    ScintillationScreen* screen = main->szintillation;
    EXPECT_TRUE(description(setup).contains("Activity of the source: relatively weak; the animation is stopped."))
        << description(setup).toStdString();
    EXPECT_TRUE(description(screen).contains("No flash since the screen was last cleared."))
        << description(screen).toStdString();

    QSignalSpy screenAnnounced(screen, &platform::MdiForm::pictureChanged);
    main->Panel3->SpinButton1UpClick();
    main->Panel3->SpinButton1UpClick();
    main->Panel3->BitBtn6->click();
    QApplication::processEvents();
    EXPECT_EQ(screenAnnounced.count(), 1);
    EXPECT_TRUE(description(screen).contains("Activity of the source: relatively high; the animation is running."))
        << description(screen).toStdString();

    state().RandomGenerator.setSeed(4711);
    for (int tick = 0; tick < 400; ++tick)
        main->Timer1Timer();
    const QString words = description(screen);
    const QRegularExpressionMatch flashes =
        QRegularExpression(QStringLiteral("(\\d+) flashes since the screen was last cleared")).match(words);
    ASSERT_TRUE(flashes.hasMatch()) << words.toStdString();
    const int lit = flashes.captured(1).toInt();
    ASSERT_GT(lit, 5) << words.toStdString();
    // The set-up counts the same flashes among its particles.
    const QString setupWords = description(setup);
    EXPECT_TRUE(setupWords.contains(QStringLiteral(" particles, %1 of them lit a flash on the screen.").arg(lit)))
        << setupWords.toStdString();
    // One row per ring of the scale; the rows add up to all flashes.
    int inRows = 0;
    for (const QString& row : listItems(screen))
        inRows += row.section(QStringLiteral(": "), 1).section(' ', 0, 0).toInt();
    EXPECT_EQ(inRows, lit);

    // Space wipes the screen, as a click on it does.
    main->Panel3->BitBtn6->click();
    screen->setFocus();
    QTest::keyClick(screen, Qt::Key_Space);
    EXPECT_TRUE(
        description(screen).contains("the animation is stopped. Flashes remain on the screen. No flash since "
                                     "the screen was last cleared."))
        << description(screen).toStdString();
    EXPECT_TRUE(listItems(screen).isEmpty());
}

}  // namespace
}  // namespace streuwerk
