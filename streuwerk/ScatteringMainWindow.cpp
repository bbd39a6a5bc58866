/*
 * Builds and drives the Streuwerk main window: menus, and three mode panels stacked above an MDI
 * area and a status line, with one timer serving every mode. The File menu's Animation, Trajectory
 * and Simulation items switch the mode. Each switch hides the other panels, closes the other
 * modes' child windows while their items are still checked, makes its own windows only if its item
 * was not yet checked, and then sets the marks. All handlers work on the shared scatteringState().
 * CreateStreuwerk must run FormCreate before the child windows and dialogs are made.
 */
#include "streuwerk/ScatteringMainWindow.h"

#include "platform/Appearance.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/HelpViewer.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"
#include "platform/Notifier.h"
#include "platform/Numbers.h"
#include "platform/PrintToFit.h"
#include "platform/ScrollBar.h"
#include "streuwerk/AboutBox.h"
#include "streuwerk/AnimationPanel.h"
#include "streuwerk/TrajectoryWindow.h"
#include "streuwerk/CountingSimulation.h"
#include "streuwerk/DataFile.h"
#include "streuwerk/MemoryConfirmDialog.h"
#include "streuwerk/ComparisonResultDialog.h"
#include "streuwerk/AngularGraph.h"
#include "streuwerk/SolutionDialog.h"
#include "streuwerk/MemoryComparison.h"
#include "streuwerk/PolarDiagram.h"
#include "streuwerk/ScatteringState.h"
#include "streuwerk/SimulationPanel.h"
#include "streuwerk/SourceShape.h"
#include "streuwerk/TrajectoryPanel.h"
#include "streuwerk/ScintillationScreen.h"
#include "streuwerk/AnimationWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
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

namespace {

// Height of the status line; FormCreate also subtracts it from the client height it stores.
constexpr int kStatusBarHeight = 22;
constexpr int kFastInterval = 50;     // ms, animation and trajectory modes
// In simulation mode each tick runs one counting batch.
constexpr int kSimulationInterval = 1000;

// Adds a named action to a menu; an empty key sequence leaves the action without a shortcut.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    // The menu's own action is named as well (name + "Item"), because that action is what
    // setMenuShown hides.
    menu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    return menu;
}

QMenu* barMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    return menu;
}

// Hiding the menu's action removes its title from the bar or the parent menu, while the menu
// object stays.
void setMenuShown(QMenu* menu, bool shown) { menu->menuAction()->setVisible(shown); }

// Minimises a child window and closes it, which frees it.
template <typename Form>
void minimiseAndClose(QPointer<Form>& form) {
    if (!form)
        return;
    form->setWindowState(platform::WindowState::Minimized);
    form->repaint();
    form->closeAndFree();
    // The pointer is cleared at once, so the checks in the timer and the mode handlers see no
    // window from here on.
    form = nullptr;
}

}  // namespace

ScatteringMainWindow::ScatteringMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Streuwerk"));
    setWindowTitle(QStringLiteral("Streuwerk"));
    // The flags list no maximise button, so the title bar offers only minimise and close.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(644, 305);
    buildMenus();
    buildPanels();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Starts at the fast interval of the animation mode, the mode at start-up; FormCreate starts
    // the timer.
    Timer1->setInterval(kFastInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Return and Enter press the start button of whichever panel is visible (pressDefaultButton).
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] { pressDefaultButton(); });
    }
    // The data-file question is held in a function member, so another function can be assigned; by
    // default it asks through askForDataFile.
    chooseDataFile = [this](FileDialogKind kind) { return askForDataFile(kind); };
}

ScatteringMainWindow::~ScatteringMainWindow() = default;

void ScatteringMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    File1 = barMenu(bar, QStringLiteral("File1"), QStringLiteral("&File"));
    Trickfil1 = menuItem(File1, QStringLiteral("Trickfil1"), QStringLiteral("&Animation"), QKeySequence(Qt::Key_F5));
    Berechnung = menuItem(File1, QStringLiteral("Berechnung"), QStringLiteral("&Trajecory"), QKeySequence(Qt::Key_F6));
    Simulation = menuItem(File1, QStringLiteral("Simulation"), QStringLiteral("&Simulation"), QKeySequence(Qt::Key_F7));
    // The three mode items carry the check mark of the current mode, and Animation is the mode at
    // start-up.
    for (QAction* mode : {Trickfil1, Berechnung, Simulation})
        mode->setCheckable(true);
    Trickfil1->setChecked(true);
    File1->addSeparator();
    Druckereinrichten1 = menuItem(File1, QStringLiteral("Druckereinrichten1"), QStringLiteral("&Setup Printer..."));
    Drucken1 = menuItem(File1, QStringLiteral("Drucken1"), QStringLiteral("&Print"));
    File1->addSeparator();
    ExitItem = menuItem(File1, QStringLiteral("ExitItem"), QStringLiteral("&Close"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // A click toggles the check mark before the handler runs; the handlers
    // read the old mark, so it is restored first.
    connect(Trickfil1, &QAction::triggered, this, [this](bool checked) {
        Trickfil1->setChecked(!checked);
        Trickfil1Click();
    });
    connect(Berechnung, &QAction::triggered, this, [this](bool checked) {
        Berechnung->setChecked(!checked);
        BerechnungClick();
    });
    connect(Simulation, &QAction::triggered, this, [this](bool checked) {
        Simulation->setChecked(!checked);
        SimulationClick();
    });
    connect(Druckereinrichten1, &QAction::triggered, this, [this] { Druckereinrichten1Click(); });
    connect(Drucken1, &QAction::triggered, this, [this] { Drucken1Click(); });
    connect(ExitItem, &QAction::triggered, this, [this] { ExitItemClick(); });

    Daten1 = barMenu(bar, QStringLiteral("Daten1"), QStringLiteral("D&ata"));
    Laden1 = menuItem(Daten1, QStringLiteral("Laden1"), QStringLiteral("&Load"));
    Speichern1 = menuItem(Daten1, QStringLiteral("Speichern1"), QStringLiteral("&Save"));
    Spektrum1Leer1 = menuItem(Daten1, QStringLiteral("Spektrum1Leer1"), QStringLiteral("Data -> Memory &1 (empty)"));
    Spektrum2leer1 = menuItem(Daten1, QStringLiteral("Spektrum2leer1"), QStringLiteral("Data -> Memory &2 (empty)"));
    Spektrenteilen1 = menuItem(Daten1, QStringLiteral("Spektrenteilen1"), QStringLiteral("&Compare Memory 1 and 2"));
    connect(Laden1, &QAction::triggered, this, [this] { Laden1Click(); });
    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(Spektrum1Leer1, &QAction::triggered, this, [this] { Spektrum1Leer1Click(); });
    connect(Spektrum2leer1, &QAction::triggered, this, [this] { Spektrum2leer1Click(); });
    connect(Spektrenteilen1, &QAction::triggered, this, [this] { Spektrenteilen1Click(); });
    // The Data menu appears only in simulation mode, where SimulationClick shows it.
    setMenuShown(Daten1, false);

    Optionen1 = barMenu(bar, QStringLiteral("Optionen1"), QStringLiteral("&Options"));
    Farben1 = subMenu(Optionen1, QStringLiteral("Farben1"), QStringLiteral("Pen Color"));
    schwarz1 = menuItem(Farben1, QStringLiteral("schwarz1"), QStringLiteral("black"));
    blau1 = menuItem(Farben1, QStringLiteral("blau1"), QStringLiteral("blue"));
    rot1 = menuItem(Farben1, QStringLiteral("rot1"), QStringLiteral("red"));
    grn1 = menuItem(Farben1, QStringLiteral("grn1"), QStringLiteral("darkgreen"));
    gelb1 = menuItem(Farben1, QStringLiteral("gelb1"), QStringLiteral("lightgreen"));
    const std::pair<QAction*, platform::TColor> colours[] = {
        {schwarz1, 0x00000000}, {blau1, 0x00FF0000}, {rot1, 0x000000FF}, {grn1, 0x00008000}, {gelb1, 0x0000FF00}};
    // Each colour item passes itself and its colour, so that setPenColor can move the check mark
    // to that item alone.
    for (const auto& [item, colour] : colours) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item, colour] { setPenColor(item, colour); });
    }
    schwarz1->setChecked(true);
    Stiftbreite1 = subMenu(Optionen1, QStringLiteral("Stiftbreite1"), QStringLiteral("Pen Width"));
    N11 = menuItem(Stiftbreite1, QStringLiteral("N11"), QStringLiteral("1"));
    N21 = menuItem(Stiftbreite1, QStringLiteral("N21"), QStringLiteral("2"));
    N31 = menuItem(Stiftbreite1, QStringLiteral("N31"), QStringLiteral("3"));
    // width counts 1, 2, 3 alongside N11, N21 and N31, and each lambda captures its own copy.
    int width = 1;
    for (QAction* item : {N11, N21, N31}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item, width] { setPenWidth(item, width); });
        ++width;
    }
    N11->setChecked(true);

    Fenster1 = barMenu(bar, QStringLiteral("Fenster1"), QStringLiteral("&Windows"));
    auffrischen1 = menuItem(Fenster1, QStringLiteral("auffrischen1"), QStringLiteral("&Initial Positions"));
    connect(auffrischen1, &QAction::triggered, this, [this] { auffrischen(); });

    Hilfe1 = barMenu(bar, QStringLiteral("Hilfe1"), QStringLiteral("&?"));
    Kurzanleitung = menuItem(Hilfe1, QStringLiteral("Kurzanleitung"), QStringLiteral("Kurzanleitung einblenden"));
    Kurzanleitung->setCheckable(true);
    Kurzanleitung->setChecked(true);
    // Kept in a variable so that it can be hidden together with the help items below it.
    QAction* helpSeparator = Hilfe1->addSeparator();
    Programmbedienung1 = menuItem(Hilfe1, QStringLiteral("Programmbedienung1"), QStringLiteral("&Hilfe"),
                                  QKeySequence(Qt::Key_F1));
    Streuwerkstreuung1 = menuItem(Hilfe1, QStringLiteral("Streuwerkstreuung1"), QStringLiteral("&Repetitorium"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F1));
    // The short guide, the separator and both help items start hidden; About stays visible.
    for (QAction* hidden : {Kurzanleitung, helpSeparator, Programmbedienung1, Streuwerkstreuung1})
        hidden->setVisible(false);
    Hilfe1->addSeparator();
    About1 = menuItem(Hilfe1, QStringLiteral("About1"), QStringLiteral("&Info..."));
    // The handler sets the check mark itself, so the click's own toggle is undone.
    connect(Kurzanleitung, &QAction::triggered, this, [this](bool checked) {
        Kurzanleitung->setChecked(!checked);
        KurzanleitungClick();
    });
    connect(Programmbedienung1, &QAction::triggered, this, [this] { Programmbedienung1Click(); });
    connect(Streuwerkstreuung1, &QAction::triggered, this, [this] { Streuwerkstreuung1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    buildHelpKeys();
}

void ScatteringMainWindow::buildHelpKeys() {
    // A hidden action answers no key, so the hidden help items get theirs
    // from shortcuts of the window.
    const std::pair<QKeySequence, void (ScatteringMainWindow::*)()> keys[] = {
        {QKeySequence(Qt::Key_F1), &ScatteringMainWindow::Programmbedienung1Click},
        {QKeySequence(Qt::CTRL | Qt::Key_F1), &ScatteringMainWindow::Streuwerkstreuung1Click}};
    for (const auto& [key, handler] : keys) {
        auto* shortcut = new QShortcut(key, this);
        // WindowShortcut: the keys work anywhere in this window, including the child windows in
        // the MDI area.
        shortcut->setContext(Qt::WindowShortcut);
        // handler = handler copies the structured binding into the capture. The help runs only
        // while the Help menu is enabled.
        connect(shortcut, &QShortcut::activated, this, [this, handler = handler] {
            if (Hilfe1->isEnabled())
                (this->*handler)();
        });
    }
}

void ScatteringMainWindow::buildPanels() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The panels reach back into the window only through these function members, which read the
    // current child window, the mode mark or the status line at the time of the call.
    SpeedPanel = new TrajectoryPanel(central);
    SpeedPanel->trajectoryWindow = [this] { return Berechnungwindow.data(); };
    SpeedPanel->trajectoryModeChecked = [this] { return Berechnung->isChecked(); };
    SpeedPanel->showStatus = [this](const QString& text, platform::TColor color) { showStatus(text, color); };
    SpeedPanel->repaintMainWindow = [this] { repaint(); };
    Panel3 = new AnimationPanel(central);
    Panel3->setupWindow = [this] { return trickFilmwindow.data(); };
    Panel3->screenWindow = [this] { return szintillation.data(); };
    Panel1 = new SimulationPanel(central);
    connectSimulationPanel();

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setMainBackground();

    StatusBar = new QFrame(central);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::Panel);
    StatusBar->setFrameShadow(QFrame::Sunken);
    StatusBar->setFixedHeight(kStatusBarHeight);
    Label1 = new platform::Label(QStringLiteral("State: ready"), StatusBar, QStringLiteral("Label1"));
    Label1->move(6, 3);
    // Sets the bold status style on the new label at once.
    showStatus(QStringLiteral("State: ready"));

    layout->addWidget(SpeedPanel);
    layout->addWidget(Panel3);
    layout->addWidget(Panel1);
    // With stretch factor 1, the MDI area takes all the height that the panels and the status line
    // leave over.
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(StatusBar);
    setCentralWidget(central);
}

void ScatteringMainWindow::connectSimulationPanel() {
    Panel1->ScrollBar6->onChange = [this] { ScrollBar6Change(); };
    connect(Panel1->SimulStartStop, &QPushButton::clicked, this, [this] { SimulStartStopClick(); });
    connect(Panel1->Neu, &QPushButton::clicked, this, [this] { NeuClick(); });
    Panel1->CheckBox1->onClick = [this] { CheckBox1Click(); };
}

// Every status text is bold in the given colour. repaint draws it at once, even while a long
// handler keeps the event loop from running.
void ScatteringMainWindow::showStatus(const QString& text, platform::TColor color) {
    platform::Font font;
    font.bold = true;
    font.color = color;
    platform::applyFont(Label1, font);
    Label1->setCaption(text);
    Label1->repaint();
}

void ScatteringMainWindow::setMainBackground() { mdiArea_->setBackground(platform::toQColor(platform::clBtnFace)); }

// Looks at the panels in a fixed order; every mode shows exactly one of them, so the visible one
// is pressed.
void ScatteringMainWindow::pressDefaultButton() {
    if (SpeedPanel->isVisible())
        SpeedPanel->BitBtn3->click();
    else if (Panel1->isVisible())
        Panel1->SimulStartStop->click();
    else if (Panel3->isVisible())
        Panel3->BitBtn6->click();
}

void ScatteringMainWindow::FormCreate() {
    ScatteringState& s = scatteringState();
    s.resetToStartValues();
    s.RandomGenerator.setSeed(timeOfDaySeed());
    s.SimStopped = true;
    s.ShotRequested = false;
    s.SpeedTested = false;
    s.Loading = false;
    s.MarkerSourceRect = PixelRect{1, 1, 7, 7};
    s.TrajectoryCharge = 79;
    s.SimCharge = 79;
    s.SinOneDegree = std::sin(std::numbers::pi / 180.0);
    s.MaxImpact = 4.4e-12;
    s.ActivityLevel = 0;
    s.ViewWidth = 1600.0;
    s.TrajectoryRunning = false;
    s.AlphaEnergy = 4.0;
    s.PenColor = platform::clBlack;
    // Start-up is animation mode, which has no pen-colour menu.
    setMenuShown(Farben1, false);
    Farben1->menuAction()->setEnabled(false);
    Panel3->show();
    Panel1->hide();
    SpeedPanel->hide();
    s.ImpactParameter = 100.0;
    s.FirstAngle = 1;
    // Fills the screen also where no window manager maximises it.
    if (const QScreen* display = screen())
        setGeometry(display->availableGeometry());
    showMaximized();
    // Lets the maximised geometry arrive before the client size is measured.
    QApplication::processEvents();
    // activate lays out the panels now, so the central widget's width and height read below are
    // current.
    centralWidget()->layout()->activate();
    s.MainClientWidth = int16_t(centralWidget()->width());
    // The height left for child windows: the client height minus the trajectory panel and the
    // status line. It is stored as a 16-bit value together with the width, and auffrischen places
    // the windows from both.
    s.MainClientHeight = int16_t(centralWidget()->height() - TrajectoryPanel::kHeight - kStatusBarHeight);
    s.fillReferenceData();
    // The timer starts only once the state above is set up.
    Timer1->start();
}

// Each child window is attached to the MDI area before its FormCreate runs.
void ScatteringMainWindow::createAnimationWindows() {
    trickFilmwindow = new AnimationWindow;
    trickFilmwindow->attachTo(mdiArea_);
    trickFilmwindow->FormCreate();

    szintillation = new ScintillationScreen;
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

// Also runs when Animation is already the mode: then no windows are made or closed, but the
// running animation stops and the panel's texts and activity level are reset.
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
    // The marks still show the mode being left, which is why the triggered handlers restored them;
    // only that mode's windows are closed here.
    if (Simulation->isChecked())
        closeSimulationWindows();
    if (Berechnung->isChecked())
        closeTrajectoryWindow();
    if (!Trickfil1->isChecked())
        createAnimationWindows();
    Berechnung->setChecked(false);
    Simulation->setChecked(false);
    Trickfil1->setChecked(true);
    if (trickFilmwindow)
        trickFilmwindow->Image1.pen.width = 1;
    s.AnimationRunning = false;
    Panel3->BitBtn6->setText(QStringLiteral("Start"));
    Panel3->Edit4->setText(QStringLiteral("relativly weak"));
    s.ActivityLevel = 6;
    showStatus(QStringLiteral("State: ready"));
}

// Switches to trajectory mode; the trajectory window is made only on the first switch and is
// maximised on each one.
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
    // Lays out the panel that was just shown, so the MDI area has its new size before the
    // trajectory window is made and maximised in it.
    centralWidget()->layout()->activate();
    if (!Berechnung->isChecked()) {
        Berechnungwindow = new TrajectoryWindow;
        Berechnungwindow->attachTo(mdiArea_);
        Berechnungwindow->FormCreate();
    }
    Berechnung->setChecked(true);
    Berechnungwindow->setWindowState(platform::WindowState::Maximized);
    // The window's MDI frame is raised and made active, so it is in front.
    Berechnungwindow->frame()->raise();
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

// Switches to simulation mode. Each entry, even from simulation mode itself, zeroes the first
// entry of both memories and the simulated total, and hides the Options menu.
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
    // One batch per second, against 50 ms in the other modes.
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
    s.SimStopped = true;
    // Gold, whatever the scroll bar shows; the start button recomputes it.
    s.CoulombConst = CountingSimulation::coulombConstFor(79, s);
    if (!s.SpeedTested)
        CountingSimulation(s).Zeittesten();
}

// One tick serves every mode: each step below runs only while its own flag in the shared state is
// set, and the mode handlers change the interval.
void ScatteringMainWindow::Timer1Timer() {
    ScatteringState& s = scatteringState();
    if (s.TrajectoryRunning)
        SpeedPanel->advanceShot();
    // The animation needs both of its windows; while either is closed, the tick skips it.
    if (s.AnimationRunning && trickFilmwindow && szintillation)
        trickFilmwindow->animationTick(*szintillation, Panel3->flashesRemain());
    if (s.Dragging)
        SpeedPanel->followDrag();
    if (s.ShotRequested)
        SpeedPanel->startRequestedShot();
    if (!s.SimStopped) {
        CountingSimulation simulation(s);
        // Runs one counting batch seeded anew from the time of day, then shows its status and
        // redraws the result windows.
        const bool reachedMaximum = simulation.runBatch(timeOfDaySeed());
        showStatus(simulation.batchStatusText(reachedMaximum));
        redrawResults();
    }
}

// Redraws whichever result windows exist; both pointers are null outside simulation mode.
void ScatteringMainWindow::redrawResults() {
    if (Graph)
        Graph->Zeichne();
    if (Form1)
        Form1->Formresize();
}

// Each press recomputes the Coulomb constant from the charge on the scroll bar, then either pauses
// the run with the paused status shown or resumes it.
void ScatteringMainWindow::SimulStartStopClick() {
    ScatteringState& s = scatteringState();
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

// Starts over: clears the counts, stops the run, redraws and resets the totals and maxima to 0.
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
    // Asks only when there is data to lose, the charge has really changed and no file is being
    // loaded.
    if (s.TotalSimulated != 0 && bar->position() != s.SimCharge && !s.Loading) {
        const bool erase = platform::notifier().confirm(
            QStringLiteral("Warning! By chaning the charge of the nucleus\ryou are also erasing current data"),
            QStringLiteral("Streuwerk"));
        if (erase)
            NeuClick();
        else
            bar->setPosition(s.SimCharge);  // runs this handler again with the old charge
    }
    // After a confirmed erase the total is 0, so the new charge is shown; after a refusal the bar
    // is back at the old charge and the text stays.
    if (s.TotalSimulated == 0)
        Panel1->Edit6->setText(QStringLiteral("Charge of Nucleus:") + platform::IntText(bar->position()));
    // Stored last, so the comparison above still saw the previous charge.
    s.SimCharge = int16_t(bar->position());
}

void ScatteringMainWindow::setPenColor(QAction* item, platform::TColor color) {
    scatteringState().PenColor = color;
    for (QAction* other : {schwarz1, blau1, rot1, grn1, gelb1})
        other->setChecked(other == item);
}

void ScatteringMainWindow::setPenWidth(QAction* item, int width) {
    ScatteringState& s = scatteringState();
    if (s.AnimationRunning && s.FlightTicks != 0) {
        // Ends the particle's display first, erasing its track with the old width.
        s.FlightTicks = 7;
        // Called directly rather than through the timer, so this happens before PenWidth changes
        // below.
        Timer1Timer();
    }
    s.PenWidth = int16_t(width);
    for (QAction* other : {N11, N21, N31})
        other->setChecked(other == item);
}

// Made by CreateStreuwerk after FormCreate; About1Click needs it to exist.
void ScatteringMainWindow::createAboutBox() { AboutBox = new AboutDialog(this); }

void ScatteringMainWindow::createDataDialogs() {
    BtnBottomDlg = new MemoryConfirmDialog(this);
    Loesung = new SolutionDialog(this);
    // The comparison result dialog receives the solution dialog, so Loesung must be made first.
    ergebnisdialog = new ComparisonResultDialog(Loesung, this);
}

// Puts the current mode's child windows back in their starting places, using the client size
// stored by FormCreate, and skips any window that is missing. For a 1000 by 600 client, the
// animation window gets 995 by 505 at the top, and the screen gets 995 by 88 starting at y 507.
void ScatteringMainWindow::auffrischen() {
    const ScatteringState& s = scatteringState();
    auto place = [](platform::MdiForm* form, int left, int top, int width, int height) {
        if (!form)
            return;
        form->setWindowState(platform::WindowState::Normal);
        form->setBounds(left, top, width, height);
    };
    if (Trickfil1->isChecked()) {
        place(trickFilmwindow, 0, 0, s.MainClientWidth - 5, s.MainClientHeight - 95);
        place(szintillation, 1, s.MainClientHeight - 93, s.MainClientWidth - 5, 88);
    } else if (Simulation->isChecked()) {
        // In simulation, the polar diagram sits on the left and the graph in a 260-pixel column
        // that ends 10 pixels from the right edge.
        place(Form1, 0, 0, s.MainClientWidth - 280, s.MainClientHeight - 15);
        place(Graph, s.MainClientWidth - 270, 0, 260, s.MainClientHeight - 15);
    }
    // The trajectory window stays maximised.
}

// Prints the whole main window, panels and child windows included, on one page.
void ScatteringMainWindow::Drucken1Click() { platform::printWidgetToFit(this, platform::applicationPrinter()); }

void ScatteringMainWindow::Druckereinrichten1Click() { platform::runPrinterSetup(this); }

// Stops the timer first, so no tick runs while the window closes. The close deletes the window
// (WA_DeleteOnClose), and its destruction ends the program.
void ScatteringMainWindow::ExitItemClick() {
    Timer1->stop();
    showMinimized();
    close();
}

// Modal; AboutBox must already exist (createAboutBox).
void ScatteringMainWindow::About1Click() { AboutBox->exec(); }

void ScatteringMainWindow::Programmbedienung1Click() { platform::helpViewer().showContents(QStringLiteral("Streuwerk.HLP")); }

void ScatteringMainWindow::Streuwerkstreuung1Click() { platform::helpViewer().showContents(QStringLiteral("KOMPENDA.HLP")); }

// Only flips the mark, which the triggered handler restored first.
void ScatteringMainWindow::KurzanleitungClick() { Kurzanleitung->setChecked(!Kurzanleitung->isChecked()); }

// Builds the main window in the order its parts need. FormCreate sets up the state and shows the
// window, and only then are the about box, the animation windows of the start-up mode and the
// dialogs made.
ScatteringMainWindow* CreateStreuwerk() {
    QApplication::setApplicationName(QStringLiteral("Streuwerk"));
    auto* mainWindow = new ScatteringMainWindow;
    // The window deletes itself when closed, and StartStreuwerk relies on that deletion to quit.
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->FormCreate();
    mainWindow->createAboutBox();
    mainWindow->createAnimationWindows();
    mainWindow->createDataDialogs();
    return mainWindow;
}

int StartStreuwerk() {
    ScatteringMainWindow* mainWindow = CreateStreuwerk();
    // Closing the main window ends the program, also while the help window is open.
    QObject::connect(mainWindow, &QObject::destroyed, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

}  // namespace streuwerk
