// The scattering main window: the three modes, the timer tick and the counting simulation's controls.

#include "streuwerk/windows/ScatteringMainWindow.h"

#include "platform/Edit.h"
#include "platform/MdiForm.h"
#include "platform/Notifier.h"
#include "platform/ScrollBar.h"
#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/MainWindowSupport.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SourceShape.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <numbers>

namespace streuwerk {

using mainwindow::kFastInterval;
using mainwindow::kSimulationInterval;
using mainwindow::setMenuShown;

namespace {

// Minimises a child window and closes it, which frees it.
template <typename Form>
void minimiseAndClose(QPointer<Form>& form) {
    // Nothing to do when the window was never made or is already gone.
    if (!form)
        return;
    form->setWindowState(platform::WindowState::Minimized);
    // The repaint shows the minimised state before the window goes.
    form->repaint();
    form->closeAndFree();
    // Clears the pointer at once, so later null checks such as those in Timer1Timer treat the
    // window as gone.
    form = nullptr;
}

}  // namespace

void ScatteringMainWindow::createAnimationWindows() {
    trickFilmwindow = new AnimationWindow;
    trickFilmwindow->attachTo(mdiArea_);
    trickFilmwindow->FormCreate();

    szintillation = new ScintillationScreen;
    // Reads Panel3's choice each time it is asked, not once here.
    szintillation->flashesRemain = [this] { return Panel3->flashesRemain(); };
    szintillation->attachTo(mdiArea_);
    szintillation->FormCreate();
}

void ScatteringMainWindow::createSimulationWindows() {
    Form1 = new PolarDiagram;
    Form1->attachTo(mdiArea_);
    Form1->FormCreate();

    Graph = new AngularGraph;
    Graph->attachTo(mdiArea_);
    Graph->FormCreate();
}

void ScatteringMainWindow::closeAnimationWindows() {
    minimiseAndClose(szintillation);
    minimiseAndClose(trickFilmwindow);
}

void ScatteringMainWindow::closeSimulationWindows() {
    minimiseAndClose(Form1);
    minimiseAndClose(Graph);
}

void ScatteringMainWindow::closeTrajectoryWindow() { minimiseAndClose(Berechnungwindow); }

// Switches to animation mode. The close checks read the old mode's check marks, so they must run
// before the marks are reset below; windows are created only when this mode was not on already.
void ScatteringMainWindow::Trickfil1Click() {
    ScatteringState& s = scatteringState();
    Panel3->show();
    Panel1->hide();
    SpeedPanel->hide();
    setMenuShown(Daten1, false);
    Timer1->setInterval(kFastInterval);
    setMainBackground();
    setMenuShown(Farben1, false);
    s.SimStopped = true;
    s.TrajectoryRunning = false;
    setMenuShown(Fenster1, true);
    if (Simulation->isChecked())
        closeSimulationWindows();
    if (Berechnung->isChecked())
        closeTrajectoryWindow();
    // Choosing animation mode again keeps its existing windows.
    if (!Trickfil1->isChecked())
        createAnimationWindows();
    Berechnung->setChecked(false);
    Simulation->setChecked(false);
    Trickfil1->setChecked(true);
    if (trickFilmwindow)
        trickFilmwindow->Image1.pen.width = 1;
    s.AnimationRunning = false;
    Panel3->BitBtn6->setText(QStringLiteral("Start"));
    Panel3->Edit4->assignText(QStringLiteral("relativly weak"));
    // Level 6 belongs with the "relativly weak" text above; DemoAnimation::tick also ends a
    // particle's display after this many ticks.
    s.ActivityLevel = 6;
    showStatus(QStringLiteral("State: ready"));
    // Activity and the stopped animation, in the pictures' words.
    if (trickFilmwindow)
        trickFilmwindow->announcePictureChanged();
    if (szintillation)
        szintillation->announcePictureChanged();
}

// Switches to trajectory mode with the speed panel, a 50 ms timer and the colour and option menus
// shown.
void ScatteringMainWindow::BerechnungClick() {
    ScatteringState& s = scatteringState();
    SpeedPanel->show();
    Panel3->hide();
    Panel1->hide();
    setMenuShown(Daten1, false);
    Timer1->setInterval(kFastInterval);
    s.AnimationRunning = false;
    s.TrajectoryRunning = false;
    s.SimStopped = true;
    setMenuShown(Fenster1, false);
    if (Simulation->isChecked())
        closeSimulationWindows();
    if (Trickfil1->isChecked())
        closeAnimationWindows();
    // Brings the layout up to date with the panels just shown and hidden before the new window is
    // maximised.
    centralWidget()->layout()->activate();
    // Also when the trajectory window was closed (which frees it) while its
    // mode stayed on: F6 brings it back.
    if (!Berechnung->isChecked() || !Berechnungwindow) {
        Berechnungwindow = new TrajectoryWindow;
        Berechnungwindow->followDrag = [this] { SpeedPanel->followDrag(); };
        Berechnungwindow->attachTo(mdiArea_);
        Berechnungwindow->FormCreate();
    }
    Berechnung->setChecked(true);
    Berechnungwindow->setWindowState(platform::WindowState::Maximized);
    Berechnungwindow->frame()->raise();
    // Maximise, raise and activate make the trajectory window the visible child.
    mdiArea_->setActiveSubWindow(Berechnungwindow->frame());
    Simulation->setChecked(false);
    Trickfil1->setChecked(false);
    setMenuShown(Optionen1, true);
    Optionen1->menuAction()->setEnabled(true);
    setMenuShown(Farben1, true);
    Farben1->menuAction()->setEnabled(true);
    SpeedPanel->repaint();
    SpeedPanel->koordinatensystem();
    Timer1->start();
    Berechnungwindow->RadioProbe->show();
    showStatus(QStringLiteral("State: ready"));
    s.AngleText.clear();
}

// Switches to counting-simulation mode: it resets the memories' first entries and the total, sets
// a 1000 ms interval and creates the polar and angular windows unless this mode was already on.
void ScatteringMainWindow::SimulationClick() {
    ScatteringState& s = scatteringState();
    s.Memory1[0] = 0;
    s.Memory2[0] = 0;
    Panel3->hide();
    Panel1->show();
    setMenuShown(Daten1, true);
    SpeedPanel->hide();
    s.TotalSimulated = 0;
    setMenuShown(Fenster1, true);
    Timer1->setInterval(kSimulationInterval);
    s.AnimationRunning = false;
    s.TrajectoryRunning = false;
    Optionen1->menuAction()->setEnabled(false);
    setMenuShown(Optionen1, false);
    setMainBackground();
    if (Trickfil1->isChecked())
        closeAnimationWindows();
    if (Berechnung->isChecked())
        closeTrajectoryWindow();
    centralWidget()->layout()->activate();
    if (!Simulation->isChecked())
        createSimulationWindows();
    Farben1->menuAction()->setEnabled(false);
    setMenuShown(Farben1, false);
    Panel1->repaint();
    Berechnung->setChecked(false);
    Simulation->setChecked(true);
    Trickfil1->setChecked(false);
    // The simulation stays stopped until its start button is pressed.
    s.SimStopped = true;
    // Gold, whatever the scroll bar shows; the start button recomputes it.
    s.CoulombConst = CountingSimulation::coulombConstFor(79, s);
    // The speed test runs only while SpeedTested is false.
    if (!s.SpeedTested)
        CountingSimulation(s).Zeittesten();
}

// Each duty has its own flag and test, so several of them can run in one tick.
void ScatteringMainWindow::Timer1Timer() {
    ScatteringState& s = scatteringState();
    if (s.TrajectoryRunning)
        SpeedPanel->advanceShot();
    // Both windows are needed because the animation tick draws on the set-up and scintillation
    // pictures.
    if (s.AnimationRunning && trickFilmwindow && szintillation)
        trickFilmwindow->animationTick(*szintillation, Panel3->flashesRemain());
    if (s.Dragging)
        SpeedPanel->followDrag();
    if (s.ShotRequested)
        SpeedPanel->startRequestedShot();
    if (!s.SimStopped) {
        CountingSimulation simulation(s);
        // Each tick runs one batch seeded from the time of day; the returned flag picks the status
        // text.
        const bool reachedMaximum = simulation.runBatch(timeOfDaySeed());
        showStatus(simulation.batchStatusText(reachedMaximum));
        redrawResults();
    }
}

// Each result window is redrawn only if it exists, which is only the case while simulation mode
// has it open.
void ScatteringMainWindow::redrawResults() {
    if (Graph)
        Graph->Zeichne();
    if (Form1)
        Form1->Formresize();
}

void ScatteringMainWindow::SimulStartStopClick() {
    ScatteringState& s = scatteringState();
    // The charge is read from the scroll bar on every click, so a paused run continues with the
    // current charge.
    s.CoulombConst = CountingSimulation::coulombConstFor(Panel1->ScrollBar6->position(), s);
    if (!s.SimStopped) {
        s.SimStopped = true;
        showStatus(CountingSimulation(s).pausedStatusText());
        Panel1->SimulStartStop->setText(QStringLiteral("Weiter"));
    } else {
        s.SimStopped = false;
        Panel1->SimulStartStop->setText(QStringLiteral("Stop"));
    }
}

// Erases the counted data and leaves the simulation stopped. The redraw comes before
// TotalSimulated, MaxBin and MaxCount are zeroed, so the pictures see the cleared counts.
void ScatteringMainWindow::NeuClick() {
    ScatteringState& s = scatteringState();
    s.clearCounts();
    Panel1->SimulStartStop->setText(QStringLiteral("Start"));
    s.SimStopped = true;
    redrawResults();
    s.TotalSimulated = 0;
    s.MaxBin = 0;
    s.MaxCount = 0;
    showStatus(CountingSimulation::erasedStatusText());
}

void ScatteringMainWindow::ScrollBar6Change() {
    ScatteringState& s = scatteringState();
    platform::ScrollBar* bar = Panel1->ScrollBar6;
    // Asks only when data exists, the charge really changed and no load is in progress.
    if (s.TotalSimulated != 0 && bar->position() != s.SimCharge && !s.Loading) {
        const bool erase = platform::notifier().confirm(
            QStringLiteral("Warning! By chaning the charge of the nucleus\ryou are also erasing current data"),
            QStringLiteral("Streuwerk"));
        if (erase)
            NeuClick();
        else
            bar->setPosition(s.SimCharge);  // runs this handler again with the old charge
    }
    // The label follows the bar only while nothing has been counted, e.g. after the erase above.
    if (s.TotalSimulated == 0)
        Panel1->Edit6->assignText(QStringLiteral("Charge of Nucleus:") + platform::IntText(bar->position()));
    s.SimCharge = int16_t(bar->position());
}

}  // namespace streuwerk
