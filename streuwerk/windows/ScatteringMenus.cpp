// The scattering main window: the menus, the help keys, the pen options and the window commands.

#include "streuwerk/windows/ScatteringMainWindow.h"

#include "platform/HelpViewer.h"
#include "platform/MdiForm.h"
#include "platform/PrintToFit.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AboutBox.h"
#include "streuwerk/windows/AngularGraph.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/MainWindowSupport.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScintillationScreen.h"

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

using mainwindow::setMenuShown;

namespace {

// Adds a captioned action to menu and names it, so it can be found by object name. A shortcut is
// set only when one is given; the default empty sequence leaves the action without a key.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// subMenu and barMenu differ only in their parent. Both also name the menu's own action by
// appending "Item", so "Farben1" gives "Farben1Item".
QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    return menu;
}

QMenu* barMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Item"));
    return menu;
}

}  // namespace

// Builds the File, Data, Options, Windows and ? menus in menu bar order and stores every action in
// a member for the handlers to read. The Data menu starts hidden, and so do the help items above
// About.
void ScatteringMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    File1 = barMenu(bar, QStringLiteral("File1"), QStringLiteral("&File"));
    Trickfil1 = menuItem(File1, QStringLiteral("Trickfil1"), QStringLiteral("&Animation"), QKeySequence(Qt::Key_F5));
    Berechnung = menuItem(File1, QStringLiteral("Berechnung"), QStringLiteral("&Trajecory"), QKeySequence(Qt::Key_F6));
    Simulation = menuItem(File1, QStringLiteral("Simulation"), QStringLiteral("&Simulation"), QKeySequence(Qt::Key_F7));
    for (QAction* mode : {Trickfil1, Berechnung, Simulation})
        mode->setCheckable(true);
    // The three mode entries are checkable, and animation starts checked to match FormCreate,
    // which shows only the animation panel.
    Trickfil1->setChecked(true);
    File1->addSeparator();
    Druckereinrichten1 = menuItem(File1, QStringLiteral("Druckereinrichten1"), QStringLiteral("&Setup Printer..."));
    Drucken1 = menuItem(File1, QStringLiteral("Drucken1"), QStringLiteral("&Print"));
    File1->addSeparator();
    ExitItem =
        menuItem(File1, QStringLiteral("ExitItem"), QStringLiteral("&Close"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // A click toggles the check mark before the handler runs; the handlers
    // read the old mark, so it is restored first.
    connect(Trickfil1, &QAction::triggered, this, [this](bool checked) {
        // Worked case: clicking an unchecked Berechnung delivers checked = true. setChecked(false)
        // puts the mark back, so BerechnungClick still sees the entry unchecked and decides the
        // mode change from that.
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
    // The Data menu stays out of sight until a mode shows it through setMenuShown.
    setMenuShown(Daten1, false);

    Optionen1 = barMenu(bar, QStringLiteral("Optionen1"), QStringLiteral("&Options"));
    Farben1 = subMenu(Optionen1, QStringLiteral("Farben1"), QStringLiteral("Pen Color"));
    schwarz1 = menuItem(Farben1, QStringLiteral("schwarz1"), QStringLiteral("black"));
    blau1 = menuItem(Farben1, QStringLiteral("blau1"), QStringLiteral("blue"));
    rot1 = menuItem(Farben1, QStringLiteral("rot1"), QStringLiteral("red"));
    grn1 = menuItem(Farben1, QStringLiteral("grn1"), QStringLiteral("darkgreen"));
    gelb1 = menuItem(Farben1, QStringLiteral("gelb1"), QStringLiteral("lightgreen"));
    // Each entry pairs a colour item with the TColor that setPenColor stores as the pen colour.
    const std::pair<QAction*, platform::TColor> colours[] = {
        {schwarz1, 0x00000000}, {blau1, 0x00FF0000}, {rot1, 0x000000FF}, {grn1, 0x00008000}, {gelb1, 0x0000FF00}};
    for (const auto& entry : colours) {
        QAction* item = entry.first;
        const platform::TColor colour = entry.second;
        item->setCheckable(true);
        // item and colour are captured by value, so each action keeps its own pair after the loop
        // variables go out of scope.
        connect(item, &QAction::triggered, this, [this, item, colour] { setPenColor(item, colour); });
    }
    schwarz1->setChecked(true);
    Stiftbreite1 = subMenu(Optionen1, QStringLiteral("Stiftbreite1"), QStringLiteral("Pen Width"));
    N11 = menuItem(Stiftbreite1, QStringLiteral("N11"), QStringLiteral("1"));
    N21 = menuItem(Stiftbreite1, QStringLiteral("N21"), QStringLiteral("2"));
    N31 = menuItem(Stiftbreite1, QStringLiteral("N31"), QStringLiteral("3"));
    // width counts along N11, N21 and N31 and is captured by value on each pass, so N11 passes 1,
    // N21 passes 2 and N31 passes 3.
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
    // The separator's action is kept so it can be hidden together with the three help items. The
    // second separator and About stay visible.
    QAction* helpSeparator = Hilfe1->addSeparator();
    Programmbedienung1 =
        menuItem(Hilfe1, QStringLiteral("Programmbedienung1"), QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1));
    Streuwerkstreuung1 = menuItem(Hilfe1, QStringLiteral("Streuwerkstreuung1"), QStringLiteral("&Repetitorium"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F1));
    for (QAction* hidden : {Kurzanleitung, helpSeparator, Programmbedienung1, Streuwerkstreuung1})
        hidden->setVisible(false);
    Hilfe1->addSeparator();
    About1 = menuItem(Hilfe1, QStringLiteral("About1"), QStringLiteral("&Info..."));
    // The handler sets the check mark itself, so the click's own toggle is undone.
    connect(Kurzanleitung, &QAction::triggered, this, [this](bool checked) {
        // Worked case: a checked item is clicked and arrives as false. It is set back to true, and
        // KurzanleitungClick then clears it, so each click toggles the mark exactly once.
        Kurzanleitung->setChecked(!checked);
        KurzanleitungClick();
    });
    connect(Programmbedienung1, &QAction::triggered, this, [this] { Programmbedienung1Click(); });
    connect(Streuwerkstreuung1, &QAction::triggered, this, [this] { Streuwerkstreuung1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });
    // buildHelpKeys uses Hilfe1, so it runs after the help menu exists.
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
        // WindowShortcut lets the keys fire whenever the main window is the active top-level
        // window, and that includes while a child window has focus.
        shortcut->setContext(Qt::WindowShortcut);
        // The member pointer is copied into the lambda by an init-capture. The test on
        // Hilfe1->isEnabled means that disabling the help menu also silences F1 and Ctrl+F1.
        connect(shortcut, &QShortcut::activated, this, [this, handler = handler] {
            if (Hilfe1->isEnabled())
                (this->*handler)();
        });
    }
}

// The new colour is stored first. The loop then checks only the chosen item, so the five items
// behave as one exclusive group without a QActionGroup.
void ScatteringMainWindow::setPenColor(QAction* item, platform::TColor color) {
    scatteringState().PenColor = color;
    for (QAction* other : {schwarz1, blau1, rot1, grn1, gelb1})
        other->setChecked(other == item);
}

void ScatteringMainWindow::setPenWidth(QAction* item, int width) {
    ScatteringState& s = scatteringState();
    // This applies only while the animation runs with a particle in flight, that is, when
    // FlightTicks is non-zero. The direct Timer1Timer call happens before PenWidth changes below.
    if (s.AnimationRunning && s.FlightTicks != 0) {
        // Ends the particle's display first, erasing its track with the old width.
        s.FlightTicks = 7;
        Timer1Timer();
    }
    s.PenWidth = int16_t(width);
    // As with the colours, the loop leaves exactly one width item checked.
    for (QAction* other : {N11, N21, N31})
        other->setChecked(other == item);
}

// Places each mode's windows using the client size recorded in FormCreate. For a 1000×600 client
// in animation mode, the animation window becomes 995×505 at (0,0) and the scintillation screen
// 995×88 at (1,507).
void ScatteringMainWindow::auffrischen() {
    const ScatteringState& s = scatteringState();
    // A window that is closed arrives as a null QPointer and is skipped. Each window is made
    // Normal before its bounds are set, so a maximised or minimised one takes the new bounds.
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
        // For a 1000×600 client in simulation mode, the polar diagram takes 720×585 at (0,0) and
        // the graph 260×585 at (730,0), leaving a 10 px gap between them.
        place(Form1, 0, 0, s.MainClientWidth - 280, s.MainClientHeight - 15);
        place(Graph, s.MainClientWidth - 270, 0, 260, s.MainClientHeight - 15);
    }
    // The trajectory window stays maximised.
}

// The whole main window is printed, scaled to fit the application's printer.
void ScatteringMainWindow::Drucken1Click() { platform::printWidgetToFit(this, platform::applicationPrinter()); }

void ScatteringMainWindow::Druckereinrichten1Click() { platform::runPrinterSetup(this); }

void ScatteringMainWindow::ExitItemClick() {
    // The timer is stopped before the window closes, so no tick reaches windows that are being
    // torn down. close then deletes the main window, which ends the program.
    Timer1->stop();
    showMinimized();
    close();
}

// The About box is created once in createAboutBox and shown modally here.
void ScatteringMainWindow::About1Click() { AboutBox->exec(); }

void ScatteringMainWindow::Programmbedienung1Click() {
    platform::helpViewer().showContents(QStringLiteral("Streuwerk.HLP"));
}

void ScatteringMainWindow::Streuwerkstreuung1Click() {
    platform::helpViewer().showContents(QStringLiteral("KOMPENDA.HLP"));
}

// Only flips the check mark; nothing else reads it in this code.
void ScatteringMainWindow::KurzanleitungClick() { Kurzanleitung->setChecked(!Kurzanleitung->isChecked()); }

}  // namespace streuwerk
