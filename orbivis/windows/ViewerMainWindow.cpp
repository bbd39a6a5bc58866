// The viewer main window: construction, start values, child windows and start-up.

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/OrbivisRandom.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/AboutBox.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/DotIntensityView.h"
#include "orbivis/windows/FormulaView.h"
#include "orbivis/windows/MainWindowSupport.h"
#include "orbivis/windows/ParticleDialog.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/ReliefView.h"
#include "orbivis/windows/SphericalView.h"
#include "platform/Appearance.h"
#include "platform/ChildWindowKeys.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/ProgramIcon.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace orbivis {

using mainwindow::byteChar;
using mainwindow::kStatusPanelHeight;
using mainwindow::kTopPanelHeight;
using mainwindow::systemFont;

namespace {

ViewerMainWindow* runningMainForm = nullptr;

}  // namespace

QString spectroscopicLetter(int l) {
    switch (l) {
        case 0: return QStringLiteral("S");
        case 1: return QStringLiteral("P");
        case 2: return QStringLiteral("D");
        case 3: return QStringLiteral("F");
        default: break;
    }
    if (l <= 12)  // also a negative l, possible only while typing
        return QString(byteChar(67 + l));
    if (l <= 14)
        return QString(byteChar(68 + l));
    return QString(byteChar(69 + l));
}

ViewerMainWindow* MainForm() { return runningMainForm; }

ViewerMainWindow::ViewerMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    runningMainForm = this;
    setWindowTitle(QStringLiteral("Orbivis -> Proton - Elektron"));
    platform::applyFont(this, systemFont(13, false));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kTopPanelHeight);
    platform::applyBackground(Panel1, platform::clSilver);
    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("ClientArea"));
    platform::addChildWindowKeys(mdiArea_);
    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(kStatusPanelHeight);
    platform::applyBackground(Panel2, platform::clSilver);
    layout->addWidget(Panel1);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(Panel2);
    setCentralWidget(central);

    buildTopPanel();
    nameControlsForScreenReaders();
    buildStatusPanel();
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &ViewerMainWindow::UpdateMenuItems);

    FormCreate();
}

ViewerMainWindow::~ViewerMainWindow() { FormDestroy(); }

void ViewerMainWindow::FormDestroy() {
    // The child windows go after this object: their activation must no
    // longer reach the menu handler.
    disconnect(mdiArea_, nullptr, this, nullptr);
    Timer1->stop();
    if (runningMainForm == this)
        runningMainForm = nullptr;
}

void ViewerMainWindow::FormCreate() {
    hints_ = std::make_unique<platform::HintTracker>([this](const QString& hint) { Label7->setCaption(hint); });
    // The start values (n = 1, l = m = 0, proton and electron, size 3, five
    // redraw requests, Bereit = 1) are ProgramState's initial values.
    resetState();
    resetOrbivisRandom();
}

void ViewerMainWindow::setNormalBounds(const QRect& bounds) {
    normalBounds_ = bounds;
    move(bounds.topLeft());
    resize(bounds.size());
}

void ViewerMainWindow::fillScreenWithoutWindowManager() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !isMaximized() || size() != normalBounds_.size())
        return;
    // A bare X server leaves a maximised window at its normal size.
    setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ViewerMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMaximized) || windowState() != Qt::WindowNoState)
        return;
    // Restored from maximised: where no window manager gives the normal
    // bounds back, the window still covers the screen once the system is done.
    QTimer::singleShot(0, this, [this] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (windowState() == Qt::WindowNoState && screen && geometry() == screen->availableGeometry())
            setNormalBounds(normalBounds_);
    });
}

void ViewerMainWindow::MeasureFreieHoehe() {
    state().FreieHoehe = int16_t(centralWidget()->height() - kTopPanelHeight - kStatusPanelHeight);
}

template <typename Form>
Form* ViewerMainWindow::createView() {
    auto* form = new Form;
    form->attachTo(mdiArea_);
    // The views live as long as the program: closing one minimises it.
    form->setCloseMinimizes(true);
    form->show();
    form->FormCreate();
    return form;
}

void ViewerMainWindow::CreateChildWindows() {
    Form2 = createView<ReliefView>();
    Form4 = createView<FormulaView>();
    Form5 = createView<RadialView>();
    Form6 = createView<SphericalView>();
    Form1 = createView<DotIntensityView>();
    KernteilchenDlg = new NucleusParticleDialog(this);
    BtnBottomDlg = new OrbitParticleDialog(this);
    AboutBox = new AboutDialog(this);
    Form3 = createView<ColoredView>();
    UpdateMenuItems();
}

ViewerMainWindow* StartOrbivis() {
    QApplication::setApplicationName("Orbivis");
    // Every window and dialog shows the program's icon.
    QApplication::setWindowIcon(platform::programIcon(QStringLiteral("orbivis")));
    auto* mainForm = new ViewerMainWindow;
    mainForm->setAttribute(Qt::WA_DeleteOnClose);
    // The bounds it takes when it is no longer maximised.
    mainForm->setNormalBounds(QRect(-1, 96, 641, 289));
    mainForm->showMaximized();
    QApplication::processEvents();
    // The timer's interval runs while the child windows are made: no event
    // is processed before the start-up returns, so its first tick finds
    // them all.
    mainForm->Timer1->start();
    mainForm->fillScreenWithoutWindowManager();
    mainForm->MeasureFreieHoehe();
    mainForm->CreateChildWindows();
    return mainForm;
}

}  // namespace orbivis
