// The scattering main window: construction, tool panels, status line, start values and start-up.

#include "streuwerk/windows/ScatteringMainWindow.h"

#include "platform/Appearance.h"
#include "platform/CheckBox.h"
#include "platform/ChildWindowKeys.h"
#include "platform/DataExport.h"
#include "platform/Label.h"
#include "platform/PictureCommands.h"
#include "platform/ProgramIcon.h"
#include "platform/ScrollBar.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AboutBox.h"
#include "streuwerk/windows/AnimationPanel.h"
#include "streuwerk/windows/AnimationWindow.h"  // IWYU pragma: keep (QPointer::data needs the whole class)
#include "streuwerk/windows/ComparisonResultDialog.h"
#include "streuwerk/windows/MainWindowSupport.h"
#include "streuwerk/windows/MemoryConfirmDialog.h"
#include "streuwerk/windows/ScintillationScreen.h"  // IWYU pragma: keep (QPointer::data needs the whole class)
#include "streuwerk/windows/SimulationPanel.h"
#include "streuwerk/windows/SolutionDialog.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"  // IWYU pragma: keep (QPointer::data needs the whole class)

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

namespace streuwerk {

using mainwindow::kFastInterval;
using mainwindow::setMenuShown;

namespace {

// The status line's fixed height. FormCreate subtracts it, together with TrajectoryPanel::kHeight,
// from the central widget's height when it records MainClientHeight, so a change here changes
// every window placement that is derived from that value.
constexpr int kStatusBarHeight = 22;

}  // namespace

ScatteringMainWindow::ScatteringMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Streuwerk"));
    setWindowTitle(QStringLiteral("Streuwerk"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(644, 305);
    // buildMenus creates File1 and buildPanels creates mdiArea_. The picture and data commands
    // added below need both, so these two calls must come first and in this order.
    buildMenus();
    buildPanels();
    // Beyond the classic menu: the active window's picture as a file or on the clipboard.
    platform::addPictureCommands(File1, mdiArea_);
    platform::addDataCommands(File1, mdiArea_);

    // The timer is created here but only started at the end of FormCreate. From then on each tick
    // runs Timer1Timer, which drives whichever mode is active.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kFastInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Return and Enter both go to pressDefaultButton, which clicks the default button of the
    // visible panel.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] { pressDefaultButton(); });
    }
}

ScatteringMainWindow::~ScatteringMainWindow() = default;

void ScatteringMainWindow::buildPanels() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    SpeedPanel = new TrajectoryPanel(central);
    // The trajectory panel reaches the main window only through these callbacks.
    // Berechnungwindow.data() is null whenever the trajectory window does not exist, because a
    // QPointer clears itself when its object is destroyed, so the panel must allow for a null
    // window.
    SpeedPanel->trajectoryWindow = [this] { return Berechnungwindow.data(); };
    SpeedPanel->trajectoryModeChecked = [this] { return Berechnung->isChecked(); };
    SpeedPanel->showStatus = [this](const QString& text, platform::TColor color) { showStatus(text, color); };
    SpeedPanel->repaintMainWindow = [this] { repaint(); };
    Panel3 = new AnimationPanel(central);
    Panel3->setupWindow = [this] { return trickFilmwindow.data(); };
    Panel3->screenWindow = [this] { return szintillation.data(); };
    // connectSimulationPanel reads Panel1's scroll bar, buttons and check box, so it must run
    // after Panel1 is constructed.
    Panel1 = new SimulationPanel(central);
    connectSimulationPanel();

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    platform::addChildWindowKeys(mdiArea_);
    // setMainBackground paints mdiArea_, so it can only run once the MDI area exists.
    setMainBackground();

    StatusBar = new QFrame(central);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::Panel);
    StatusBar->setFrameShadow(QFrame::Sunken);
    StatusBar->setFixedHeight(kStatusBarHeight);
    // The label is placed at a fixed offset inside the status frame rather than through a layout.
    // showStatus then gives it the bold black font, because the colour defaults to clBlack.
    Label1 = new platform::Label(QStringLiteral("State: ready"), StatusBar, QStringLiteral("Label1"));
    Label1->move(6, 3);
    showStatus(QStringLiteral("State: ready"));

    // The panels are stacked above the MDI area and the status line sits at the bottom. Only the
    // MDI area has stretch 1, so it takes all the height the visible panel and the status line
    // leave.
    layout->addWidget(SpeedPanel);
    layout->addWidget(Panel3);
    layout->addWidget(Panel1);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(StatusBar);
    setCentralWidget(central);
}

void ScatteringMainWindow::connectSimulationPanel() {
    connect(Panel1->ScrollBar6, &platform::ScrollBar::changed, this, [this] { ScrollBar6Change(); });
    connect(Panel1->SimulStartStop, &QPushButton::clicked, this, [this] { SimulStartStopClick(); });
    connect(Panel1->Neu, &QPushButton::clicked, this, [this] { NeuClick(); });
    connect(Panel1->CheckBox1, &platform::CheckBox::clickedOrAssigned, this, [this] { CheckBox1Click(); });
}

void ScatteringMainWindow::showStatus(const QString& text, platform::TColor color) {
    // A fresh font is built on every call, so the bold style and the colour never carry over from
    // an earlier message. repaint draws the label at once instead of waiting for the event loop.
    platform::Font font;
    font.bold = true;
    font.color = color;
    platform::applyFont(Label1, font);
    Label1->setCaption(text);
    Label1->repaint();
}

void ScatteringMainWindow::setMainBackground() { mdiArea_->setBackground(platform::toQColor(platform::clBtnFace)); }

void ScatteringMainWindow::pressDefaultButton() {
    // The panels are checked in a fixed order: trajectory, then simulation, then animation. The
    // first visible panel gets the click; if none is visible, the key does nothing.
    if (SpeedPanel->isVisible())
        SpeedPanel->BitBtn3->click();
    else if (Panel1->isVisible())
        Panel1->SimulStartStop->click();
    else if (Panel3->isVisible())
        Panel3->BitBtn6->click();
}

void ScatteringMainWindow::FormCreate() {
    ScatteringState& s = scatteringState();
    // The start values (stopped simulation, charge 79, 4 MeV, 100 fm, a
    // view 1600 fm wide, black pen, ...) are ScatteringState's initial
    // values; only the generator's seed comes from the clock.
    s.resetToStartValues();
    s.RandomGenerator.setSeed(timeOfDaySeed());
    // Start-up is in animation mode, so the pen colour menu is both hidden and disabled. Panel3 is
    // the only panel shown, which matches Trickfil1 being checked in buildMenus.
    setMenuShown(Farben1, false);
    Farben1->menuAction()->setEnabled(false);
    Panel3->show();
    Panel1->hide();
    SpeedPanel->hide();
    // Fills the screen also where no window manager maximises it.
    if (const QScreen* display = screen())
        setGeometry(display->availableGeometry());
    // processEvents lets the maximised geometry arrive, and activate forces the layout to settle.
    // Without these two steps, the central widget's size read below would still be the
    // constructor's 644×305 or less.
    showMaximized();
    QApplication::processEvents();
    centralWidget()->layout()->activate();
    // Both sizes are narrowed to int16_t. The usable height excludes the trajectory panel and the
    // status line; for a central widget 800 px high, that is 800 − 22 − TrajectoryPanel::kHeight.
    s.MainClientWidth = int16_t(centralWidget()->width());
    s.MainClientHeight = int16_t(centralWidget()->height() - TrajectoryPanel::kHeight - kStatusBarHeight);
    s.fillReferenceData();
    // The timer starts last, so its first tick sees the start values, the seed and the measured
    // client size.
    Timer1->start();
}

void ScatteringMainWindow::createAboutBox() { AboutBox = new AboutDialog(this); }

void ScatteringMainWindow::createDataDialogs() {
    BtnBottomDlg = new MemoryConfirmDialog(this);
    Loesung = new SolutionDialog(this);
    ergebnisdialog = new ComparisonResultDialog(Loesung, this);
}

ScatteringMainWindow* CreateStreuwerk() {
    // The application name and icon are set before the first window is constructed, so every
    // window and dialog created afterwards picks them up.
    QApplication::setApplicationName(QStringLiteral("Streuwerk"));
    // Every window and dialog shows the program's icon.
    QApplication::setWindowIcon(platform::programIcon(QStringLiteral("streuwerk")));
    auto* mainWindow = new ScatteringMainWindow;
    // With WA_DeleteOnClose, closing the main window deletes it. That deletion emits destroyed,
    // which StartStreuwerk turns into quitting the event loop.
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->FormCreate();
    // The About box, the animation windows and the data dialogs are created only after FormCreate
    // has shown the maximised window and recorded its client size.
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
