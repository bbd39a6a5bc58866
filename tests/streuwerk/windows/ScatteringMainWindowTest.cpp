/*
 * Tests the scattering main window through its fixture: each test enters one of the three modes by
 * triggering a menu action or a fixture helper, then drives the timer by calling Timer1Timer
 * directly instead of waiting for it. Results are read from the shared state() and from the
 * pictures of the views, mostly by counting pixels of one colour with countColor or reading single
 * pixels with fromQRgb. A mode change closes windows through deferred deletion, so flushDeletes
 * has to run before childNames lists the MDI area. GraphTest adds a helper that enters simulation
 * mode and gives the graph normal state so that it can be resized.
 */
#include "StreuwerkWindowFixture.h"
#include "common/TestSupport.h"
#include "platform/Canvas.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"
#include "platform/ScrollBar.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SourceShape.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include "common/PictureSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace streuwerk {
namespace {

using platform::TColor;
using testsupport::countColor;
using testsupport::pixelAt;

// Adds two helpers to the fixture that the mode tests need to compare the set of open child
// windows.
class StreuwerkWindowTest : public StreuwerkWindowFixture {
protected:
    // Windows closed by a mode change are only removed once their deferred delete events are
    // handled; sending them here makes subWindowList match the new mode before childNames reads
    // it.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Names of the child windows that exist in the MDI area.
    QStringList childNames() const {
        QStringList names;
        // Frames without a widget are skipped, so only views that still exist contribute a name.
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList())
            if (frame->widget())
                names << frame->widget()->objectName();
        // Sorting makes the comparison independent of the order subWindowList returns the frames
        // in.
        names.sort();
        return names;
    }
};

// Checks the start-up configuration: Trickfil1 checked, its two windows open, Panel3 shown, the
// timer at 50 ms and the simulation stopped.
TEST_F(StreuwerkWindowTest, StartsInAnimationMode) {
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Streuwerk"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Streuwerk"));
    EXPECT_TRUE(main->Trickfil1->isChecked());
    EXPECT_FALSE(main->Berechnung->isChecked());
    EXPECT_FALSE(main->Simulation->isChecked());
    EXPECT_EQ(childNames(), (QStringList{"szintillation", "trickFilmwindow"}));
    EXPECT_TRUE(main->Panel3->isVisible());
    EXPECT_FALSE(main->Panel1->isVisible());
    EXPECT_FALSE(main->SpeedPanel->isVisible());
    EXPECT_FALSE(main->Daten1->menuAction()->isVisible());
    EXPECT_FALSE(main->Farben1->menuAction()->isVisible());
    EXPECT_TRUE(main->Optionen1->menuAction()->isVisible());
    EXPECT_EQ(main->Timer1->interval(), 50);
    EXPECT_EQ(state().ActivityLevel, 6);
    EXPECT_TRUE(state().SimStopped);
    EXPECT_GT(state().MainClientWidth, 0);
    EXPECT_GT(state().MainClientHeight, 0);
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: ready"));
    EXPECT_EQ(main->Panel3->Edit4->text(), QStringLiteral("relativly weak"));
}

// Walks through the modes in the order Berechnung, Simulation, Trickfil1; each switch replaces the
// child windows, the visible panel, the visible menus and the timer interval.
TEST_F(StreuwerkWindowTest, ModeEntriesSwapWindowsPanelsMenusAndTimer) {
    main->Berechnung->trigger();
    flushDeletes();
    EXPECT_TRUE(main->Berechnung->isChecked());
    EXPECT_FALSE(main->Trickfil1->isChecked());
    EXPECT_EQ(childNames(), (QStringList{"Berechnungwindow"}));
    EXPECT_EQ(main->Berechnungwindow->windowState(), platform::WindowState::Maximized);
    EXPECT_EQ(main->Berechnungwindow->caption(), QStringLiteral("Trajectory"));
    EXPECT_TRUE(main->SpeedPanel->isVisible());
    EXPECT_FALSE(main->Panel3->isVisible());
    EXPECT_FALSE(main->Fenster1->menuAction()->isVisible());
    EXPECT_TRUE(main->Farben1->menuAction()->isVisible());
    EXPECT_EQ(main->Timer1->interval(), 50);
    EXPECT_TRUE(main->Timer1->isActive());

    // Choosing the current mode again keeps its window.
    TrajectoryWindow* view = main->Berechnungwindow;
    // Triggering the checked action again must not recreate the view; the pointer comparison shows
    // the same object survives.
    main->Berechnung->trigger();
    EXPECT_EQ(main->Berechnungwindow.data(), view);

    // From here each timer tick is a simulation tick, and the interval changes from 50 ms to 1000
    // ms.
    enterSimulationMode(100);
    flushDeletes();
    EXPECT_TRUE(main->Simulation->isChecked());
    EXPECT_FALSE(main->Berechnung->isChecked());
    EXPECT_EQ(childNames(), (QStringList{"Form1", "Graph"}));
    EXPECT_TRUE(main->Panel1->isVisible());
    EXPECT_FALSE(main->SpeedPanel->isVisible());
    EXPECT_TRUE(main->Daten1->menuAction()->isVisible());
    EXPECT_FALSE(main->Optionen1->menuAction()->isVisible());
    EXPECT_EQ(main->Timer1->interval(), 1000);
    EXPECT_EQ(main->Graph->caption(), QStringLiteral("Graphical Representation (logarith.)"));

    main->Trickfil1->trigger();
    flushDeletes();
    EXPECT_TRUE(main->Trickfil1->isChecked());
    EXPECT_FALSE(main->Simulation->isChecked());
    EXPECT_EQ(childNames(), (QStringList{"szintillation", "trickFilmwindow"}));
    EXPECT_TRUE(main->Panel3->isVisible());
    EXPECT_FALSE(main->Daten1->menuAction()->isVisible());
    // After the simulation mode the options stay hidden.
    EXPECT_FALSE(main->Optionen1->menuAction()->isVisible());
    EXPECT_EQ(main->Timer1->interval(), 50);
    // Leaving simulation mode leaves the simulation stopped, as at start-up.
    EXPECT_TRUE(state().SimStopped);
}

// Fires one shot with the default settings and steps the timer by hand until the shot ends,
// checking the marker and the angle text on the way.
TEST_F(StreuwerkWindowTest, DefaultSingleShotFliesTickByTickWithMarkerAndReadOut) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    TrajectoryPanel* panel = main->SpeedPanel;
    // The tool tips stay empty until a shot has finished; the same holds again once the next shot
    // starts.
    EXPECT_TRUE(panel->ScrollBar1->toolTip().isEmpty());

    panel->BitBtn3->click();
    EXPECT_TRUE(state().TrajectoryRunning);
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: Calculating Trajectory"));
    EXPECT_EQ(main->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(state().StepsPerTick, 7);

    // The marker is XORed onto white: its lime pixels show as fuchsia, and
    // only one marker is on the surface at a time.
    int ticks = 0;
    bool sawRunningText = false;
    // The limit of 1000 ticks keeps the loop finite if the shot never ends; the checks below
    // expect it to end after 84 to 90 ticks.
    while (state().TrajectoryRunning && ticks < 1000) {
        main->Timer1Timer();
        ++ticks;
        if (state().TrajectoryRunning) {
            sawRunningText |= state().AngleText.startsWith(QStringLiteral("scattering angle: "));
            // The marker is checked only between ticks 6 and 39 and only while it is shown; its 11
            // pixels count as fuchsia or lime, depending on what lies beneath them.
            if (state().MarkerShown && ticks > 5 && ticks < 40) {
                // Lime over the black path stays lime.
                EXPECT_EQ(countColor(view->picture, platform::clFuchsia) + countColor(view->picture, platform::clLime),
                          11)
                    << "tick " << ticks;
            }
        }
    }
    // While the shot runs the text starts with "scattering angle: "; at the end it is replaced by
    // the value from the formula.
    EXPECT_TRUE(sawRunningText);
    EXPECT_GE(ticks, 84);
    EXPECT_LE(ticks, 90);
    EXPECT_EQ(state().AngleText, QStringLiteral("scattering angle from formla: 16.2° "));
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: ready"));
    EXPECT_EQ(panel->ScrollBar1->toolTip(), QStringLiteral("Stoßparameter des Alpha-Teilchens einstellen"));
    EXPECT_EQ(panel->BitBtn5->toolTip(), QStringLiteral("Alle Trajektorien löschen"));

    // The path is saved into the persistent picture, the source shape is not.
    const QImage& saved = view->Image1.image;
    // More than 100 black path pixels must lie in the saved image outside its left 100 columns and
    // bottom 40 rows, and no red may appear anywhere in it.
    EXPECT_GT(countColor(saved, platform::clBlack, QRect(100, 0, saved.width() - 100, saved.height() - 40)), 100);
    EXPECT_EQ(countColor(saved, platform::clRed), 0);
    // The area under RadioProbe must be fully white in the saved image, so the source shape exists
    // only on the live picture.
    const QRect shape = view->RadioProbe->geometry();
    EXPECT_EQ(countColor(saved, platform::clWhite, shape), shape.width() * shape.height());

    // A new shot hides the hints again while it runs.
    panel->BitBtn3->click();
    EXPECT_TRUE(panel->ScrollBar1->toolTip().isEmpty());
}

// Impact parameter 0 must give 180°, and positions −120 and 120 must give the same angle text,
// because the deflection depends only on the size of the impact parameter.
TEST_F(StreuwerkWindowTest, HeadOnAndMirroredShotsReadTheFormulaAngle) {
    enterTrajectoryMode();
    TrajectoryPanel* panel = main->SpeedPanel;
    panel->ScrollBar1->setPosition(0);
    EXPECT_EQ(panel->Edit1->text(), QStringLiteral("Impact param.:0 fm"));
    shootToEnd();
    EXPECT_EQ(state().AngleText, QStringLiteral("scattering angle from formla: 180° "));

    panel->ScrollBar1->setPosition(-120);
    shootToEnd();
    const QString below = state().AngleText;
    panel->ScrollBar1->setPosition(120);
    shootToEnd();
    EXPECT_EQ(state().AngleText, below);
}

// BitBtn4 draws a whole family of paths and leaves the scroll bar, the edit and the state at 400
// fm.
TEST_F(StreuwerkWindowTest, FamilyDrawsSeventeenDistinctStartingLines) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    main->SpeedPanel->BitBtn4->click();
    EXPECT_EQ(main->SpeedPanel->ScrollBar1->position(), 400);
    EXPECT_EQ(main->SpeedPanel->Edit1->text(), QStringLiteral("Impact param.:400 fm"));
    EXPECT_DOUBLE_EQ(state().ImpactParameter, 400.0);
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: ready"));

    // 21 paths, b = 50·i fm limited to ±400: 17 distinct rows at the start.
    const QImage& saved = view->Image1.image;
    // The column lies 30 pixels to the right of where the paths start, 1200 fm left of the
    // nucleus; e.g. with NucleusX 700 and 0.5 pixels per fm, x = 700 − 600 + 30 = 130.
    const int x = state().NucleusX - int(1200 * state().PixelsPerFm) + 30;
    std::set<int> rows;
    // Rows run from 1 to height − 32, so the top row and the bottom 31 rows are left out of the
    // count.
    for (int y = 1; y < saved.height() - 31; ++y)
        if (platform::fromQRgb(saved.pixel(x, y)) == platform::clBlack)
            rows.insert(y);
    // Of the 21 values 50·i for i = −10..10, the values at i = −10..−8 all clamp to −400 and those
    // at i = 8..10 to 400, leaving 21 − 4 = 17 distinct rows.
    EXPECT_EQ(rows.size(), 17u) << saved.width() << "x" << saved.height() << " x " << x << " ny " << state().NucleusY;
    // The outermost rows lie 400 fm above and below the nucleus, rounded to the nearest pixel.
    EXPECT_EQ(*rows.begin(), state().NucleusY - int(std::lround(400 * state().PixelsPerFm)));
    EXPECT_EQ(*rows.rbegin(), state().NucleusY + int(std::lround(400 * state().PixelsPerFm)));
    // Drawing a family leaves the angle text empty.
    EXPECT_TRUE(state().AngleText.isEmpty());
}

// In a view narrower than 1.5 times its height the paths start left of it
// and come in at its left edge, each by itself: no line joins a path to
// the place where the one before left the view.
TEST_F(StreuwerkWindowTest, FamilyPathsThatStartOutsideANarrowViewAreNotJoined) {
    // A 700 × 900 window gives a client area narrower than 1.5 times its height, which the
    // assertion below checks in fm.
    main->resize(700, 900);
    QApplication::processEvents();
    enterTrajectoryMode();
    ScatteringState& s = state();
    // If the paths started inside the view, the test could not show that paths entering from
    // outside stay unjoined, so it stops here.
    ASSERT_LT(s.NucleusX - 1200 * s.PixelsPerFm, 0.0) << "the paths must start outside the view";
    constexpr platform::TColor kPathColour = 0x20C0F0;  // a colour nothing else in the view has
    // Width 1 keeps every drawn pixel within one pixel of the computed line, which is the
    // tolerance markNear allows.
    s.PenColor = kPathColour;
    s.PenWidth = 1;
    // The energy is the scroll bar position divided by ten, e.g. position 10 gives 1.0, matching
    // the "Energy:1.0 MeV" text checked elsewhere.
    const double energy = main->SpeedPanel->ScrollBar2->position() / 10.0;
    // The copy is taken before the click so the integrator replays from the same state the family
    // started from.
    ScatteringState replay = s;
    main->SpeedPanel->BitBtn4->click();

    // The 21 paths computed again, and every pixel next to one of them.
    std::set<std::pair<int, int>> nearPaths;
    // Marks the 3 × 3 block around a point, allowing for a one-pixel difference in rounding.
    auto markNear = [&nearPaths](QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                nearPaths.insert({p.x() + dx, p.y() + dy});
    };
    TrajectoryIntegrator integrator(replay);
    for (int i = -10; i <= 10; ++i) {
        // Uses the same clamp as the family: b = 50·i fm limited to ±400.
        integrator.startFamilyPath(std::clamp(50.0 * i, -400.0, 400.0), energy);
        QPoint last = integrator.screenPosition();
        // Each segment from the last screen position is rasterised like the drawing; last is reset
        // for each path, so no segment links the end of one path to the start of the next.
        do {
            integrator.step();
            const QPoint at = integrator.screenPosition();
            for (const QPoint& p : platform::linePixels(last, at))
                markNear(p);
            markNear(at);
            last = at;
        } while (!integrator.finished());
    }
    const QImage& picture = main->Berechnungwindow->Image1.image;
    int drawn = 0, stray = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (platform::fromQRgb(picture.pixel(x, y)) == kPathColour) {
                ++drawn;
                // A pixel of the path colour outside every marked block counts as stray, such as a
                // line joining two paths.
                stray += nearPaths.count({x, y}) == 0;
            }
    // More than 2000 drawn pixels shows the paths were drawn at all, so a stray count of zero
    // means something.
    EXPECT_GT(drawn, 2000);
    EXPECT_EQ(stray, 0);
}

// BitBtn1 zooms in and BitBtn2 zooms out; six clicks from 100 fm to 6400 fm match a factor of two
// per click, since 100 · 2^6 = 6400.
TEST_F(StreuwerkWindowTest, ZoomStopsAtOneHundredAndAtSixtyFourHundredFemtometres) {
    enterTrajectoryMode();
    TrajectoryPanel* panel = main->SpeedPanel;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(panel->BitBtn1->isEnabled());
        panel->BitBtn1->click();
    }
    EXPECT_DOUBLE_EQ(state().ViewWidth, 100.0);
    // Each button is disabled at its own limit and the other one stays enabled.
    EXPECT_FALSE(panel->BitBtn1->isEnabled());
    EXPECT_TRUE(panel->BitBtn2->isEnabled());
    // The impact-parameter range is a quarter of the view width: ±25 at 100 fm and 1600 at 6400
    // fm, and the position is clamped into it.
    EXPECT_EQ(panel->ScrollBar1->maximum(), 25);
    EXPECT_EQ(panel->ScrollBar1->minimum(), -25);
    EXPECT_EQ(panel->ScrollBar1->position(), 25);
    EXPECT_EQ(panel->Edit1->text(), QStringLiteral("Impact param.:25 fm"));

    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(panel->BitBtn2->isEnabled());
        panel->BitBtn2->click();
    }
    EXPECT_DOUBLE_EQ(state().ViewWidth, 6400.0);
    EXPECT_FALSE(panel->BitBtn2->isEnabled());
    EXPECT_TRUE(panel->BitBtn1->isEnabled());
    EXPECT_EQ(panel->ScrollBar1->maximum(), 1600);
    shootToEnd();
    EXPECT_EQ(state().StepsPerTick, 28);
}

// A left press without modifiers starts a drag, a press with Shift does not, and a right press
// only requests a shot, which the next tick starts.
TEST_F(StreuwerkWindowTest, DraggingTheSourceSetsTheImpactParameter) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    view->Mausrunter(Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(state().Dragging);
    // 100 fm above the nucleus, measured at the shape's top.
    state().DragY = int16_t(state().NucleusY - int(std::lround(100 * state().PixelsPerFm)));
    main->Timer1Timer();
    EXPECT_NEAR(main->SpeedPanel->ScrollBar1->position(), 100, 3);
    view->Maushoch();
    EXPECT_FALSE(state().Dragging);

    view->Mausrunter(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(state().Dragging);
    view->Mausrunter(Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(state().ShotRequested);
    main->Timer1Timer();
    EXPECT_FALSE(state().ShotRequested);
    EXPECT_TRUE(state().TrajectoryRunning);
}

TEST_F(StreuwerkWindowTest, CircleChangeRedrawsTheCircleByXor) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    // The nucleus lies at half the client width, in row NucleusY.
    const int ny = state().NucleusY, nx = view->clientWidth() / 2;
    const QRect around(nx - 200, ny - 200, 400, 400);
    // The purple pixels in the 6 × 6 box around the nucleus are the baseline; further purple
    // pixels inside around belong to the circle.
    const int nucleus = countColor(view->picture, platform::clPurple, QRect(nx - 3, ny - 3, 6, 6));
    EXPECT_GT(nucleus, 4);
    EXPECT_GT(countColor(view->picture, platform::clPurple, around), nucleus + 20);
    main->SpeedPanel->ScrollBar3->setPosition(100);
    EXPECT_EQ(main->SpeedPanel->Edit3->text(), QStringLiteral("Radius of Circle:100 fm"));
    EXPECT_DOUBLE_EQ(state().CircleRadius, 100.0);
    // The old purple circle is painted over with the same dots; the new
    // one is yellow XOR on white, that is blue.
    EXPECT_EQ(countColor(view->picture, platform::clPurple, around), nucleus);
    const int blue = countColor(view->picture, platform::clBlue);
    EXPECT_GT(blue, 20);
    // A yellow circle is taken away by drawing it again.
    main->SpeedPanel->ScrollBar3->setPosition(50);
    // Setting 50 XORs the 100 fm circle away and draws a smaller one, so fewer blue pixels remain,
    // and radius 0 leaves none.
    EXPECT_LT(countColor(view->picture, platform::clBlue), blue);
    main->SpeedPanel->ScrollBar3->setPosition(0);
    EXPECT_EQ(countColor(view->picture, platform::clBlue), 0);
}

// For each of three sizes, including 0 × 0 and 1 × 1, and each of seven zoom levels, fires three
// extreme shots; each must end with a shootToEnd result below 100000 and leave both pictures at
// the view's size.
TEST_F(StreuwerkWindowTest, ExtremeSettingsSizesAndZoomsDrawSafely) {
    enterTrajectoryMode();
    TrajectoryWindow* view = main->Berechnungwindow;
    TrajectoryPanel* panel = main->SpeedPanel;
    // The view is given normal state so that resize can give it each listed size.
    view->setWindowState(platform::WindowState::Normal);
    const QSize sizes[] = {{0, 0}, {1, 1}, {4000, 2500}};
    for (const QSize& size : sizes) {
        view->resize(size);
        EXPECT_EQ(view->picture.size(), size);
        // Zooms fully in first; the loop below then zooms out once per pass after the first,
        // covering all seven levels.
        while (panel->BitBtn1->isEnabled())
            panel->BitBtn1->click();
        for (int zoom = 0; zoom < 7; ++zoom) {
            if (zoom > 0)
                panel->BitBtn2->click();
            // Slow and strongly deflected, fast and weakly deflected.
            const struct { int b, e, z; } shots[] = {{-100000, 10, 99}, {100000, 70, 40}, {0, 10, 40}};
            for (const auto& shot : shots) {
                panel->ScrollBar1->setPosition(shot.b);
                panel->ScrollBar2->setPosition(shot.e);
                panel->ScrollBar9->setPosition(shot.z);
                // The circle radius alternates between 400 and 0 with the parity of the zoom
                // level.
                panel->ScrollBar3->setPosition(zoom % 2 ? 0 : 400);
                EXPECT_LT(shootToEnd(), 100000);
                EXPECT_EQ(view->picture.size(), size);
                EXPECT_EQ(view->Image1.image.size(), size);
            }
            // A family is drawn at the closest and at the widest zoom.
            if (zoom == 0 || zoom == 6)
                panel->BitBtn4->click();
        }
    }
    // The last shot set energy position 10 and charge position 40, so the edits show 1.0 MeV and
    // 40.
    EXPECT_EQ(panel->Edit2->text(), QStringLiteral("Energy:1.0 MeV"));
    EXPECT_EQ(panel->Edit8->text(), QStringLiteral("Charge Number:40"));
}

TEST_F(StreuwerkWindowTest, SimulationStartStopContinueAndErase) {
    enterSimulationMode(1000);
    QPushButton* button = main->Panel1->SimulStartStop;
    EXPECT_EQ(button->text(), QStringLiteral("Start"));
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(state().SimStopped);
    // With enterSimulationMode(1000) each running tick adds 1000 particles, so two ticks give
    // 2000.
    main->Timer1Timer();
    main->Timer1Timer();
    EXPECT_EQ(state().TotalSimulated, 2000);
    EXPECT_EQ(main->Label1->caption(),
              QStringLiteral("State: 2000 simulated Alpha particles - not enough for comparison"));
    EXPECT_GT(countColor(main->Graph->picture, platform::clBlue), 0);

    button->click();
    // In the stopped state the button reads "Weiter" and a tick adds nothing.
    EXPECT_EQ(button->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: 2000 simulierte Alpha-Teilchen - Simulation angehalten"));
    main->Timer1Timer();
    EXPECT_EQ(state().TotalSimulated, 2000);

    button->click();
    main->Timer1Timer();
    EXPECT_EQ(state().TotalSimulated, 3000);
    main->Panel1->Neu->click();  // erase while running
    EXPECT_EQ(button->text(), QStringLiteral("Start"));
    EXPECT_TRUE(state().SimStopped);
    EXPECT_EQ(state().TotalSimulated, 0);
    EXPECT_EQ(state().MaxBin, 0);
    EXPECT_EQ(main->Label1->caption(), QStringLiteral("State: 0 simulierte Alpha-Teilchen"));
    // Counts is indexed from −181 to 181, so every bin is checked to be cleared.
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state().Counts[k], 0);
    EXPECT_EQ(countColor(main->Graph->picture, platform::clBlue), 0);
}

// RecordingNotifier records each confirmation text and answers it from its answers list.
TEST_F(StreuwerkWindowTest, ChargeChangeAsksBeforeErasing) {
    testsupport::RecordingNotifier notifier;
    enterSimulationMode(2000);
    platform::ScrollBar* charge = main->Panel1->ScrollBar6;
    main->Panel1->SimulStartStop->click();
    main->Timer1Timer();
    const BinCounts before = state().Counts;

    // Answering no puts the charge scroll bar back to 79 and keeps the total and every bin
    // unchanged.
    notifier.answers = {false};
    charge->setPosition(90);
    ASSERT_EQ(notifier.confirmations.size(), 1);
    EXPECT_EQ(notifier.confirmations[0],
              QStringLiteral("Warning! By chaning the charge of the nucleus\ryou are also erasing current data"));
    EXPECT_EQ(charge->position(), 79);
    EXPECT_EQ(state().SimCharge, 79);
    EXPECT_EQ(state().TotalSimulated, 2000);
    for (int k = -181; k <= 181; ++k)
        ASSERT_EQ(state().Counts[k], before[k]);
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus:79"));

    // Answering yes erases the data, takes the new charge and resets the button to "Start".
    notifier.answers = {true};
    charge->setPosition(90);
    EXPECT_EQ(notifier.confirmations.size(), 2);
    EXPECT_EQ(state().TotalSimulated, 0);
    EXPECT_EQ(state().SimCharge, 90);
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus:90"));
    EXPECT_EQ(main->Panel1->SimulStartStop->text(), QStringLiteral("Start"));

    // Without data the charge changes silently.
    charge->setPosition(39);
    EXPECT_EQ(notifier.confirmations.size(), 2);
    EXPECT_EQ(main->Panel1->Edit6->text(), QStringLiteral("Charge of Nucleus:39"));
    main->Panel1->SimulStartStop->click();
    // Starting with charge 39 gives CoulombConst = 2 · 39 · 1.43998e-9 = 78 · 1.43998e-9.
    EXPECT_NEAR(state().CoulombConst, 78 * 1.43998e-9, 1e-12);
}

// A tick that reaches kMaxSimulated exactly leaves the simulation running; the next tick stops it,
// while the button still reads "Stop".
TEST_F(StreuwerkWindowTest, SimulationStopsAtTwoBillion) {
    enterSimulationMode(1000);
    main->Panel1->SimulStartStop->click();
    // Starting 1000 below the cap makes the single tick land exactly on it.
    state().TotalSimulated = ScatteringState::kMaxSimulated - 1000;
    main->Timer1Timer();
    EXPECT_EQ(state().TotalSimulated, ScatteringState::kMaxSimulated);
    EXPECT_FALSE(state().SimStopped);
    main->Timer1Timer();
    EXPECT_EQ(state().TotalSimulated, ScatteringState::kMaxSimulated);
    EXPECT_TRUE(state().SimStopped);
    EXPECT_EQ(main->Label1->caption(),
              QStringLiteral("State: 2000000000 simulated Alpha particles - Maximum reached!"));
    EXPECT_EQ(main->Panel1->SimulStartStop->text(), QStringLiteral("Stop"));
}

class GraphTest : public StreuwerkWindowTest {
protected:
    AngularGraph* graph() {
        enterSimulationMode(1000);
        // Normal state lets the tests give the graph their own sizes.
        main->Graph->setWindowState(platform::WindowState::Normal);
        return main->Graph;
    }
};

// Zeichne with MaxBin 0 raises it to 1, draws no blue bars, the red curve, black reference squares
// and a gray axis.
TEST_F(GraphTest, EmptyGraphShowsGridCurveAndReferencePoints) {
    AngularGraph* g = graph();
    g->resize(500, 400);
    state().MaxBin = 0;
    g->Zeichne();
    EXPECT_EQ(state().MaxBin, 1);
    const QImage& image = g->picture;
    ASSERT_EQ(image.size(), QSize(500, 400));
    EXPECT_EQ(g->PixelsPerDegree, 2);
    EXPECT_EQ(countColor(image, platform::clBlue), 0);
    EXPECT_GT(countColor(image, platform::clRed), 300);
    // Eleven 3 x 3 reference squares, fewer where the curve hides a part.
    EXPECT_GE(countColor(image, platform::clBlack), 9 * 8);
    // The angle axis at y = H - 30 from x = 50 to the right edge.
    for (int x = 50; x < 495; x += 37)
        EXPECT_EQ(platform::fromQRgb(image.pixel(x, 370)), platform::clGray) << x;
    // The legend marker left of the label.
    EXPECT_EQ(g->Label1->x(), 500 - 163 - 3);
    // The black legend marker lies two pixels left of the label, level with its middle row.
    EXPECT_EQ(platform::fromQRgb(image.pixel(g->Label1->x() - 2, g->Label1->y() + 7)), platform::clBlack);
}

TEST_F(GraphTest, BarsReachTheirLogarithmicHeight) {
    AngularGraph* g = graph();
    g->resize(420, 330);
    state().clearCounts();
    state().Counts[10] = 600;
    state().Counts[-10] = 400;
    state().Counts[60] = 1;
    state().MaxBin = 10;
    g->Zeichne();
    const QImage& image = g->picture;
    const int xs = g->PixelsPerDegree;
    ASSERT_EQ(xs, 2);
    // t = 1000: D = 4 decades over Hy = 300, dy = 38; 1000 lies at
    // 300 - 225 - 38 = 37, 1 at 262.
    const int bar = 10 * xs + 50;
    EXPECT_EQ(platform::fromQRgb(image.pixel(bar, 299)), platform::clBlue);
    EXPECT_EQ(platform::fromQRgb(image.pixel(bar, 38)), platform::clBlue);
    // The bar for 600 reaches row 38 but not row 35, just below the height of 1000 at row 37.
    EXPECT_NE(platform::fromQRgb(image.pixel(bar, 35)), platform::clBlue);
    // A single hit reaches the height of 1, y = 262 (the end left out).
    EXPECT_EQ(platform::fromQRgb(image.pixel(60 * xs + 50, 263)), platform::clBlue);
    // Nothing blue lies above row 263 in that column, so the single hit's bar ends there.
    EXPECT_EQ(countColor(image, platform::clBlue, QRect(60 * xs + 50, 0, 1, 263)), 0);
}

TEST_F(GraphTest, ExtremeSizesDrawWithoutWritingOutside) {
    AngularGraph* g = graph();
    state().Counts[3] = 5000;
    state().Counts[-3] = 5100;
    // The sizes include 0 × 0, 1 × 1 and 4000 × 2500.
    state().MaxBin = -3;  // a negative MaxBin is replaced by 1
    const QSize sizes[] = {{0, 0}, {1, 1}, {59, 20}, {260, 700}, {1920, 1080}, {4000, 2500}};
    for (const QSize& size : sizes) {
        g->resize(size);
        g->Zeichne();
        EXPECT_EQ(g->picture.size(), size);
        // Both the visible picture and GraphBitmap must follow each size, even when it is empty.
        EXPECT_EQ(g->GraphBitmap.image.size(), size);
    }
    EXPECT_EQ(state().MaxBin, 1);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Number of paint events seen since the filter was installed.
    int paints = 0;

protected:
    // Returning false lets each event reach the widget unchanged, so the counter only observes.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Waits 100 ms so paints caused by the resize are done, then counts paints for 300 ms after one
// Zeichne call; at most one is allowed.
TEST_F(GraphTest, ARedrawAsksForOnePaintAndNoMore) {
    AngularGraph* g = graph();
    g->resize(300, 400);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QApplication::processEvents();
    PaintCounter counter;
    g->installEventFilter(&counter);
    g->Zeichne();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 300)
        QApplication::processEvents();
    g->removeEventFilter(&counter);
    // More than one paint would mean the redraw asked to be painted more than once.
    EXPECT_LE(counter.paints, 1);
}

}  // namespace
}  // namespace streuwerk
