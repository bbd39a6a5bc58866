/*
 * Builds the main window: a top panel with the n, l and m fields and spin buttons, the size scroll
 * bar and radial choice, an MDI area for the views, a status panel and the menus. Handlers write
 * the shared ProgramState from state(): leaving a field clamps n to 1..20, l to 0..n-1 and m to
 * -l..l, clears the affected views and sets their Neu flags. Every 300 ms Timer1 runs
 * ZeichneFenster when a flag is set, Bereit is 1 and the numbers are valid; it paints each flagged
 * view and clears the flags. StartOrbivis shows, measures, creates the views, then starts the
 * timer.
 */
#include "orbivis/ViewerMainWindow.h"

#include "orbivis/AboutBox.h"
#include "orbivis/AtomPicture.h"
#include "orbivis/ReliefView.h"
#include "orbivis/ColoredView.h"
#include "orbivis/SphericalView.h"
#include "orbivis/OrbivisRandom.h"
#include "orbivis/ParticleDialog.h"
#include "orbivis/Physics.h"
#include "orbivis/DotIntensityView.h"
#include "orbivis/ProgramState.h"
#include "orbivis/FormulaView.h"
#include "orbivis/RadialView.h"
#include "orbivis/WindowLayout.h"
#include "platform/Appearance.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/HelpViewer.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/Notifier.h"
#include "platform/Numbers.h"
#include "platform/PrintToFit.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/Screen.h"
#include "platform/SpinButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace orbivis {

using platform::Font;
using platform::IntText;

namespace {

// The window MainForm() hands out. The constructor sets it, and FormDestroy clears it only while
// it still points at the window being destroyed.
ViewerMainWindow* runningMainForm = nullptr;

// MeasureFreieHoehe subtracts both panel heights from the central widget to get the height left
// for the child windows.
constexpr int kTopPanelHeight = 89;
constexpr int kStatusPanelHeight = 24;

// Bold unless told otherwise; the top panel's labels, radio group and check box use this face.
Font arial(int pixels, bool bold = true) {
    Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = bold;
    return font;
}

Font systemFont(int pixels, bool bold) {
    Font font;
    font.name = QStringLiteral("System");
    font.pixelHeight = pixels;
    font.bold = bold;
    return font;
}

// Places the label at absolute pixel coordinates inside its parent; the panels use no layout of
// their own.
platform::Label* makeLabel(QWidget* parent, const QString& name, const QString& caption,
                           int left, int top, int width, int height, const Font& font) {
    auto* label = new platform::Label(caption, parent, name);
    platform::applyFont(label, font);
    platform::place(label, left, top, width, height);
    return label;
}

// A filled black frame, one pixel wide in every use here, that serves as a vertical divider
// between the groups of the top panel.
void makeSeparator(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    platform::applyBackground(line, platform::clBlack);
    platform::place(line, left, top, width, height);
}

// The character with the given code, as an 8-bit character set holds it.
QChar byteChar(int code) { return QChar(char16_t(code & 0xFF)); }

}  // namespace

// Letters of the spectroscopic terms: 0 to 3 give S, P, D and F, and the higher values continue
// alphabetically from code 67 + l.
QString spectroscopicLetter(int l) {
    switch (l) {
    case 0: return QStringLiteral("S");
    case 1: return QStringLiteral("P");
    case 2: return QStringLiteral("D");
    case 3: return QStringLiteral("F");
    default: break;
    }
    // l < 0 also lands here, so l = -1 gives code 66 ('B'). From 4 on: l = 4 gives 71 ('G'), and l
    // = 12 gives 79 ('O').
    if (l < 0 || l <= 12)
        return QString(byteChar(67 + l));
    // One further step skips P: l = 13 gives 81 ('Q') instead of 80.
    if (l <= 14)
        return QString(byteChar(68 + l));
    // And another skips S: l = 15 gives 84 ('T'). byteChar keeps only the low 8 bits, so large
    // values of l wrap.
    return QString(byteChar(69 + l));
}

// Null before the first window is built and after FormDestroy.
ViewerMainWindow* MainForm() { return runningMainForm; }

ViewerMainWindow::ViewerMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    // Set first, so MainForm() already answers while the panels and menus are being built.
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
    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(kStatusPanelHeight);
    platform::applyBackground(Panel2, platform::clSilver);
    layout->addWidget(Panel1);
    // Stretch factor 1: the MDI area takes all the height the two fixed panels leave.
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(Panel2);
    setCentralWidget(central);

    // buildStatusPanel creates Label7, which the menu hints and the hint tracker write to.
    buildTopPanel();
    buildStatusPanel();
    buildMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Created stopped: StartOrbivis starts it only after the child views exist, because
    // Timer1Timer paints through the Form pointers.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Each activation re-enables or disables the window-arranging items according to whether any
    // child window is left.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &ViewerMainWindow::UpdateMenuItems);

    // Resets the shared state last, after every control it mirrors has been built.
    FormCreate();
}

ViewerMainWindow::~ViewerMainWindow() { FormDestroy(); }

void ViewerMainWindow::FormDestroy() {
    // The child windows go after this object: their activation must no
    // longer reach the menu handler.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // Stopped so no redraw pass starts while the window and its views are torn down.
    Timer1->stop();
    if (runningMainForm == this)
        runningMainForm = nullptr;
}

void ViewerMainWindow::FormCreate() {
    // Hints of hovered controls go to the status panel's Label7.
    hints_ = std::make_unique<platform::HintTracker>(
        [this](const QString& hint) { Label7->setCaption(hint); });
    resetState();
    resetOrbivisRandom();
    ProgramState& s = state();
    // These defaults match the texts that buildTopPanel puts in Edit1, Edit2 and Edit3.
    s.n = 1;
    s.m = 0;
    s.l = 0;
    s.BitmapsNeu = 0;
    s.MaxFenster = 0;
    // Consistent with scroll position 3, the panel's starting size: ScrollBar1Change sets
    // GroesseIndex = position - 1 = 2 and Zoom = 4 / 3.
    s.GroesseIndex = 2;
    s.Zoom = 4.0 / 3.0;
    // Marks these views for the first timer pass; Bereit = 1 lets Timer1Timer run at all.
    s.NeuPunktdichte = s.NeuRadial = s.Neu3D = s.NeuFormel = s.NeuKugel = 1;
    s.Bereit = 1;
}

void ViewerMainWindow::MeasureFreieHoehe() {
    // Only meaningful once the window has its final size, which is why StartOrbivis calls it after
    // showing the window maximised and processing events. The result is truncated to 16 bits.
    state().FreieHoehe = int16_t(centralWidget()->height() - kTopPanelHeight - kStatusPanelHeight);
}

void ViewerMainWindow::buildTopPanel() {
    QWidget* p = Panel1;
    auto* label3 = makeLabel(p, "Label3", "n:", 4, 22, 12, 16, arial(13));
    platform::setHint(label3, "Hauptquantenzahl", true);

    // All three quantum-number fields are 41 by 25 pixels at y = 20, each followed by its spin
    // button.
    auto makeNumberField = [&](const QString& name, const QString& text, int left) {
        auto* edit = new platform::Edit(p, name);
        platform::applyFont(edit, systemFont(13, true));
        edit->QLineEdit::setText(text);
        platform::place(edit, left, 20, 41, 25);
        return edit;
    };
    Edit1 = makeNumberField("Edit1", "1", 18);
    SpinButton1 = new platform::SpinButton(p, "SpinButton1");
    platform::place(SpinButton1, 48, 20, 16, 25);
    auto* label4 = makeLabel(p, "Label4", "l:", 68, 22, 8, 16, arial(13));
    platform::setHint(label4, "Drehimpulsquantenzahl", true);
    Edit2 = makeNumberField("Edit2", "0", 80);
    SpinButton2 = new platform::SpinButton(p, "SpinButton2");
    platform::place(SpinButton2, 108, 20, 16, 25);
    auto* label5 = makeLabel(p, "Label5", "m:", 126, 22, 16, 16, arial(13));
    platform::setHint(label5, "Magnetische Quantenzahl", true);
    Edit3 = makeNumberField("Edit3", "0", 144);
    SpinButton3 = new platform::SpinButton(p, "SpinButton3");
    platform::place(SpinButton3, 172, 20, 16, 25);

    Label9 = makeLabel(p, "Label9", "Energy: -13.6eV", 4, 58, 102, 16, systemFont(13, false));
    Label9->setAutoSize(true);
    makeSeparator(p, "Shape2", 192, 0, 1, 90);
    makeLabel(p, "Label2", "spektroscop.", 197, 4, 74, 14, arial(11));
    makeLabel(p, "Label6", "Term", 218, 16, 30, 14, arial(11));
    Label14 = makeLabel(p, "Label14", "1", 220, 34, 15, 32, arial(27));
    Label14->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label14->setAutoSize(true);
    platform::setHint(Label14, "Hauptquantenzahl n");
    Label13 = makeLabel(p, "Label13", "S", 240, 34, 18, 32, arial(27));
    Label13->setAutoSize(true);
    platform::setHint(Label13, "Spektroskopische Bezeichnung", true);
    makeSeparator(p, "Shape1", 276, 0, 1, 89);

    // With the exponent fields below laid over them, the items read R, R² and r²R². Index 1 (R²)
    // is the starting choice, and ZeichneFenster maps it to FormPaint.
    RadioGroup1 = new platform::RadioGroup("Radial", {"R", "R", "r  R"}, p, "RadioGroup1");
    platform::applyFont(RadioGroup1, arial(13));
    platform::place(RadioGroup1, 285, 1, 63, 84);
    RadioGroup1->setItemIndex(1);
    platform::setHint(RadioGroup1, "Einstellung für Radialfunktion");
    // The exponent "2" as a small read-only field. It takes no focus and lets mouse events through
    // to the radio group beneath it, and raise keeps it above that group.
    auto makeExponent = [&](const QString& name, int left, int top, int width) {
        auto* edit = new platform::Edit(p, name);
        edit->setFrame(false);
        edit->setReadOnly(true);
        edit->setTextMargins(0, 0, 0, 0);
        edit->setStyleSheet("QLineEdit { padding: 0px; border: none; background: #c0c0c0; }");
        platform::applyFont(edit, arial(11));
        edit->QLineEdit::setText("2");
        platform::place(edit, left, top, width, 15);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAttribute(Qt::WA_TransparentForMouseEvents);
        edit->raise();
        return edit;
    };
    // Edit7 is the exponent of item 1; Edit8 and Edit9 are the exponents of r and R in item 2.
    Edit7 = makeExponent("Edit7", 320, 36, 17);
    Edit8 = makeExponent("Edit8", 314, 56, 8);
    Edit9 = makeExponent("Edit9", 332, 56, 10);
    makeSeparator(p, "Shape4", 352, 2, 1, 90);

    auto* groupBox1 = new QGroupBox("System of Co-ordina.", p);
    groupBox1->setObjectName("GroupBox1");
    platform::applyFont(groupBox1, arial(12));
    platform::place(groupBox1, 359, 1, 128, 84);
    auto makeInfoField = [&](const QString& name, const QString& text, int left, int top, int width,
                             int height) {
        auto* edit = new platform::Edit(p, name);
        edit->setFrame(false);
        // Button-face background, no frame: the field reads as a label.
        edit->setStyleSheet("QLineEdit { padding: 0px; border: none; background: #c0c0c0; }");
        platform::applyFont(edit, systemFont(13, false));
        edit->QLineEdit::setText(text);
        platform::place(edit, left, top, width, height);
        edit->raise();
        return edit;
    };
    Edit5 = makeInfoField("Edit5", "size [a0]:", 364, 16, 73, 20);
    platform::setHint(Edit5, "Größe der Koordinatensysteme in [a0]", true);
    Edit4 = new platform::Edit(p, "Edit4");
    platform::applyFont(Edit4, systemFont(13, false));
    Edit4->QLineEdit::setText("3");
    platform::place(Edit4, 440, 15, 41, 22);
    platform::setHint(Edit4, "Größe Koordinatensysteme in [a0]");
    ScrollBar1 = new platform::ScrollBar(Qt::Horizontal, p, "ScrollBar1");
    // The same range 1..400 that Edit4Change clamps typed sizes to.
    ScrollBar1->setRange(1, 400);
    ScrollBar1->setLargeChange(10);
    ScrollBar1->setSmallChange(1);
    // Starts at 3, matching the text "3" in Edit4 and the Zoom set in FormCreate.
    ScrollBar1->setPosition(3);
    platform::place(ScrollBar1, 362, 38, 120, 16);
    platform::setHint(ScrollBar1, "nach links verkleinern, nach rechts vergrößern");
    Edit6 = makeInfoField("Edit6", "a0 = 5.2947E-11 m", 362, 54, 121, 17);
    platform::setHint(Edit6, "Größe der Koordinatensysteme in [a0]");
    CheckBox1 = new platform::CheckBox("automatic", p, "CheckBox1");
    platform::applyFont(CheckBox1, arial(13));
    // Right to left puts the box after its caption.
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->QCheckBox::setChecked(true);
    platform::place(CheckBox1, 374, 68, 100, 14);
    platform::setHint(CheckBox1, "Maßstab ändert sich mit den Quantenzahlen");
    // These are siblings of the group box on the panel, not its children, so they are raised to
    // stay drawn over its frame.
    for (QWidget* w : {static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit4),
                       static_cast<QWidget*>(ScrollBar1), static_cast<QWidget*>(Edit6),
                       static_cast<QWidget*>(CheckBox1)})
        w->raise();
    makeSeparator(p, "Shape3", 494, -4, 1, 95);

    Button1 = new QPushButton(p);
    Button1->setObjectName("Button1");
    Button1->setIcon(atomPicture(64, 48));
    Button1->setIconSize(QSize(64, 48));
    platform::place(Button1, 514, 10, 95, 69);
    platform::setHint(Button1, "Alle Fenster neu zeichnen");
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The redraw button is the default button: Enter presses it anywhere.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // A disabled redraw button ignores the key too.
            if (Button1->isEnabled())
                Button1->click();
        });
    }

    // Typing calls the Change2 handlers, which take the raw value unclamped. Leaving the field
    // calls the Change handlers, which clamp, beep and set the redraw flags.
    Edit1->onChange = [this] { Edit1Change2(); };
    Edit1->onExit = [this] { Edit1Change(); };
    Edit2->onChange = [this] { Edit2Change2(); };
    Edit2->onExit = [this] { Edit2Change(); };
    Edit3->onChange = [this] { Edit3Change2(); };
    Edit3->onExit = [this] { Edit3Change(); };
    SpinButton1->onDownClick = [this] { SpinButton1DownClick(); };
    SpinButton1->onUpClick = [this] { SpinButton1UpClick(); };
    SpinButton2->onDownClick = [this] { SpinButton2DownClick(); };
    SpinButton2->onUpClick = [this] { SpinButton2UpClick(); };
    SpinButton3->onDownClick = [this] { SpinButton3DownClick(); };
    SpinButton3->onUpClick = [this] { SpinButton3UpClick(); };
    Edit4->onChange = [this] { Edit4Change(); };
    // Changes to the two info fields also run the size handler, which normalises Edit4 again.
    Edit5->onChange = [this] { Edit4Change(); };
    Edit6->onChange = [this] { Edit4Change(); };
    ScrollBar1->onChange = [this] { ScrollBar1Change(); };
    CheckBox1->onClick = [this] { CheckBox1Click(); };
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
}

void ViewerMainWindow::buildStatusPanel() {
    // Fixed 300 pixels wide with no auto-size, so a long hint is cut off rather than pushing into
    // the status text at x = 310.
    Label7 = makeLabel(Panel2, "Label7", "", 2, 4, 300, 16, systemFont(13, false));
    Label7->setAutoSize(false);
    Label1 = makeLabel(Panel2, "Label1", "State:", 310, 4, 60, 16, arial(13));
}

// The hint rides on the action as a dynamic property that showMenuHint reads. A null handler
// leaves the item unconnected.
QAction* ViewerMainWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                const QString& hint, void (ViewerMainWindow::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty("hint", hint);
    menu->addAction(action);
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void ViewerMainWindow::showMenuHint(QAction* action) {
    // Top-level menus carry the same property on their menuAction, so hovering a menu title shows
    // its hint as well.
    Label7->setCaption(platform::longHint(action->property("hint").toString()));
}

void ViewerMainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    file->menuAction()->setProperty("hint", "Dateibefehle");
    addMenuItem(file, "Druckereinrichten1", "Setup &Printer...", "", &ViewerMainWindow::Druckereinrichten1Click);
    addMenuItem(file, "Drucken1", "&Print", "", &ViewerMainWindow::Drucken1Click);
    file->addSeparator()->setObjectName("N2");
    QAction* exit = addMenuItem(file, "FileExitItem", "&Close", "Anwendung beenden", &ViewerMainWindow::FileExitItemClick);
    // Alt+F4 closes the window like the menu item.
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    buildParticleMenu();

    Window1 = menuBar()->addMenu("&Window");
    Window1->setObjectName("Window1");
    Window1->menuAction()->setProperty("hint", "Befehle zum Anordnen von Fenstern");
    addMenuItem(Window1, "NormalEinstellung1", "&All visible", "", &ViewerMainWindow::NormalEinstellung1Click);
    Window1->addSeparator()->setObjectName("N1");
    WindowCascadeItem = addMenuItem(Window1, "WindowCascadeItem", "&Cascade", "Fenster überlappend anordnen",
                                    &ViewerMainWindow::WindowCascadeItemClick);
    WindowTileItem = addMenuItem(Window1, "WindowTileItem", "&Tile", "Fenster nicht überlappend anordnen",
                                 &ViewerMainWindow::WindowTileItemClick);
    WindowArrangeItem = addMenuItem(Window1, "WindowArrangeItem", "&Arrange Icons",
                                    "Fenstersymbole am unteren Rand des Hauptfensters anordnen",
                                    &ViewerMainWindow::WindowArrangeItemClick);
    // Hidden, yet UpdateMenuItems still enables and disables it together with the other arranging
    // items.
    WindowArrangeItem->setVisible(false);
    WindowMinimizeItem = addMenuItem(Window1, "WindowMinimizeItem", "&Minimize All", "Alle Fenster verkleinern",
                                     &ViewerMainWindow::WindowMinimizeItemClick);
    // updateWindowList puts the list of child windows after this separator, rebuilt each time the
    // menu opens.
    windowListSeparator_ = Window1->addSeparator();
    connect(Window1, &QMenu::aboutToShow, this, &ViewerMainWindow::updateWindowList);

    QMenu* help = menuBar()->addMenu("&?");
    help->setObjectName("Help1");
    help->menuAction()->setProperty("hint", "Hilfethemen");
    QAction* programHelp = addMenuItem(help, "Programmbedienung1", "&Hilfe", "", &ViewerMainWindow::Programmbedienung1Click);
    QAction* compendium = addMenuItem(help, "Quantenmechanik1", "&Repetitorium", "", &ViewerMainWindow::Quantenmechanik1Click);
    addMenuItem(help, "HelpAboutItem", "&Info", "", &ViewerMainWindow::HelpAboutItemClick);
    // Hidden items keep their keys: a key needs only its menu to be enabled.
    const std::pair<QAction*, void (ViewerMainWindow::*)()> hiddenItems[] = {
        {programHelp, &ViewerMainWindow::Programmbedienung1Click}, {compendium, &ViewerMainWindow::Quantenmechanik1Click}};
    const QKeySequence keys[] = {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1)};
    // Pairs F1 with the program help and Ctrl+F1 with the compendium. The QShortcut acts on the
    // key, and the invisible item only carries the key.
    for (int i = 0; i < 2; ++i) {
        auto [item, handler] = hiddenItems[i];
        item->setVisible(false);
        item->setShortcut(keys[i]);
        auto* shortcut = new QShortcut(keys[i], this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, help, handler = handler] {
            if (help->isEnabled())
                (this->*handler)();
        });
    }

    // Runs after buildParticleMenu and the other menus are built, so findChildren reaches every
    // submenu, including Nucleus and Orbit. A menu created later would get no hover hints.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::hovered, this, &ViewerMainWindow::showMenuHint);
    connect(menuBar(), &QMenuBar::hovered, this, &ViewerMainWindow::showMenuHint);
}

void ViewerMainWindow::buildParticleMenu() {
    QMenu* teilchen = menuBar()->addMenu("&Particle");
    teilchen->setObjectName("Teilchen1");
    QMenu* kern = teilchen->addMenu("Nucleus...");
    kern->setObjectName("Kern1");
    // Checkable items: Proton and Elektron start checked, which is the pair that
    // recomputeParticles labels with a0.
    auto makeItem = [this](QMenu* menu, const QString& name, const QString& caption, bool checked) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(checked);
        menu->addAction(action);
        return action;
    };
    Proton1 = makeItem(kern, "Proton1", "Proton", true);
    Benutzerdefiniert2 = makeItem(kern, "Benutzerdefiniert2", "User defined...", false);
    teilchen->addSeparator()->setObjectName("N3");
    QMenu* orbit = teilchen->addMenu("Orbit...");
    orbit->setObjectName("ImOrbit1");
    Elektron1 = makeItem(orbit, "Elektron1", "&Elektron", true);
    Myon1 = makeItem(orbit, "Myon1", "&Myon", false);
    Benutzerdefiniert1 = makeItem(orbit, "Benutzerdefiniert1", "&User defined...", false);

    // The marks are set by the handlers, not by the click itself.
    auto connectItem = [this](QAction* action, void (ViewerMainWindow::*handler)()) {
        // Qt toggles a checkable action before emitting triggered. Toggling it back leaves the
        // marks to the handler, so a cancelled user-defined dialog changes no mark.
        connect(action, &QAction::triggered, this, [this, action, handler] {
            action->setChecked(!action->isChecked());
            (this->*handler)();
        });
    };
    connectItem(Proton1, &ViewerMainWindow::Proton1Click);
    connectItem(Benutzerdefiniert2, &ViewerMainWindow::Benutzerdefiniert2Click);
    connectItem(Elektron1, &ViewerMainWindow::Elektron1Click);
    connectItem(Myon1, &ViewerMainWindow::Myon1Click);
    connectItem(Benutzerdefiniert1, &ViewerMainWindow::Benutzerdefiniert1Click);
}

template <typename Form>
Form* ViewerMainWindow::createView() {
    auto* form = new Form;
    form->attachTo(mdiArea_);
    form->show();
    form->FormCreate();
    return form;
}

void ViewerMainWindow::CreateChildWindows() {
    // The handlers call through these pointers, so every field and spin handler needs this to have
    // run first.
    Form2 = createView<ReliefView>();
    Form4 = createView<FormulaView>();
    Form5 = createView<RadialView>();
    Form6 = createView<SphericalView>();
    Form1 = createView<DotIntensityView>();
    KernteilchenDlg = new NucleusParticleDialog(this);
    BtnBottomDlg = new OrbitParticleDialog(this);
    AboutBox = new AboutDialog(this);
    Form3 = createView<ColoredView>();
    // There are child windows now, so the window-arranging items become enabled.
    UpdateMenuItems();
}

// ---- Quantum numbers -------------------------------------------------------

void ViewerMainWindow::setLabel9Energy(const QString& prefix, const QString& suffix) {
    const ProgramState& s = state();
    // The energy of level n for the current reduced mass and particle charges; only n enters, not
    // l or m.
    const double energy = levelEnergy(s.n, s.ReduzierteMasse, s.Bahnladung, s.Kernladung);
    Label9->setCaption(prefix + energyText(energy) + suffix);
}

void ViewerMainWindow::autoSize() {
    ProgramState& s = state();
    // AutoGroesse = 1 while the position is set tells ScrollBar1Change that the move is automatic,
    // so it leaves the "automatic" box checked.
    s.AutoGroesse = 1;
    // For example, n = 2, l = 1 gives 3·4 − 2 = 10, and n = 1, l = 0 gives 3, the starting
    // position.
    const int16_t rule = int16_t(3 * s.n * s.n - s.l * (s.l + 1));  // 16-bit wrapping
    ScrollBar1->setPosition(rule);
    // Reset here as well, in case the position did not change and ScrollBar1Change never ran.
    s.AutoGroesse = 0;
}

void ViewerMainWindow::Edit1Change() {
    ProgramState& s = state();
    int16_t v = platform::ReadWholeNumber(Edit1->text());
    // Clamped to 1..20 with a beep; the field shows the clamped value.
    if (v > 20) {
        v = 20;
        Edit1->setText("20");
        platform::notifier().beep();
    }
    if (v < 1) {
        v = 1;
        Edit1->setText("1");
        platform::notifier().beep();
    }
    s.n = v;
    // A smaller n pulls l down with it: moving n from 3 to 2 with l = 2 gives l = 1.
    if (s.n - 1 < s.l) {
        s.l = int16_t(s.n - 1);
        Edit2->setText(IntText(s.l));
    }
    Label14->setCaption(IntText(s.n));
    setLabel9Energy("Energy: ", "eV");
    // Leer clears the dot, 3-D, colored and formula views, and FormLeer2 clears the radial view.
    Leer();
    Form5->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
    // Only these three views are flagged for the next timer pass. The other views that Leer
    // cleared wait for the redraw button, which Leer enabled.
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
}

void ViewerMainWindow::Edit1Change2() {
    ProgramState& s = state();
    // Stores the raw reading unclamped while the user types. Timer1Timer draws nothing until
    // quantumNumbersValid holds again.
    s.n = platform::ReadWholeNumber(Edit1->text());
    // A reading of 0 leaves the term label and the energy as they were.
    if (s.n != 0) {
        Label14->setCaption(IntText(s.n));
        setLabel9Energy("Energy: ", "eV");
    }
    Leer();
    Form5->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
}

void ViewerMainWindow::Edit2Change() {
    ProgramState& s = state();
    int16_t v = platform::ReadWholeNumber(Edit2->text());
    // l is clamped to 0..n-1, and m then to -l..l: lowering l from 2 to 1 with m = 2 gives m = 1.
    if (v > s.n - 1) {
        v = int16_t(s.n - 1);
        Edit2->setText(IntText(v));
        platform::notifier().beep();
    }
    if (v < 0) {
        v = 0;
        Edit2->setText("0");
        platform::notifier().beep();
    }
    s.l = v;
    // spectroscopicLetter gives the term letter, for example D for l = 2.
    Label13->setCaption(spectroscopicLetter(s.l));
    if (s.m > s.l)
        s.m = s.l;
    if (s.m < -s.l)
        s.m = int16_t(-s.l);
    Edit3->setText(IntText(s.m));
    Leer();
    Form5->FormLeer2();
    Form6->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
}

void ViewerMainWindow::Edit2Change2() {
    // Raw l while typing. Only m is clamped, to the raw value's range, and the field shows the
    // result.
    ProgramState& s = state();
    s.l = platform::ReadWholeNumber(Edit2->text());
    Label13->setCaption(spectroscopicLetter(s.l));
    if (s.m > s.l)
        s.m = s.l;
    if (s.m < -s.l)
        s.m = int16_t(-s.l);
    Edit3->setText(IntText(s.m));
    Leer();
    Form5->FormLeer2();
    Form6->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
}

void ViewerMainWindow::setSphericalCaption() {
    const ProgramState& s = state();
    // m = 0 gives the plain spherical function caption, any other m the associated one; for
    // example, l = 2, m = -1 gives "|Y(2,-1)|^2: |zugeordnete Kugelflächenfunktion|^2".
    const QString kind = s.m == 0 ? QStringLiteral("|Kugelflächenfunktion|^2")
                                  : QStringLiteral("|zugeordnete Kugelflächenfunktion|^2");
    const QString caption = "|Y(" + IntText(s.l) + "," + IntText(s.m) + ")|^2: " + kind;
    Form6->setCaption(caption);
    Form6->setHint("|" + caption);
}

void ViewerMainWindow::Edit3Change() {
    ProgramState& s = state();
    int16_t v = platform::ReadWholeNumber(Edit3->text());
    // m is clamped to -l..l with a beep, using the l already in the shared state.
    if (v > s.l) {
        v = s.l;
        Edit3->setText(IntText(v));
        platform::notifier().beep();
    }
    if (v < -s.l) {
        v = int16_t(-s.l);
        Edit3->setText(IntText(v));
        platform::notifier().beep();
    }
    s.m = v;
    setSphericalCaption();
    Leer();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    // The spherical view is cleared with FormLeer here, whereas the n and l handlers use
    // FormLeer2.
    Form6->FormLeer();
}

void ViewerMainWindow::Edit3Change2() {
    ProgramState& s = state();
    // Unlike the n and l typing handlers, this one sets the redraw flags as well; Timer1Timer
    // still waits until the numbers are valid.
    s.m = platform::ReadWholeNumber(Edit3->text());
    setSphericalCaption();
    Leer();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    Form6->FormLeer();
}

void ViewerMainWindow::finishSpin(int16_t value, bool corrected, platform::Edit* field,
                           void (ViewerMainWindow::*leaveField)()) {
    if (corrected)
        platform::notifier().beep();
    field->setText(IntText(value));
    (this->*leaveField)();
}

void ViewerMainWindow::SpinButton1DownClick() {
    int16_t& n = state().n;
    n = int16_t(n - 1);
    // From n = 1 the step gives 0, which is put back to 1 with a beep.
    const bool atLimit = n == 0;
    if (atLimit)
        n = 1;
    finishSpin(n, atLimit, Edit1, &ViewerMainWindow::Edit1Change);
}

void ViewerMainWindow::SpinButton1UpClick() {
    int16_t& n = state().n;
    n = int16_t(n + 1);
    // Above 20 the value is put back to 20 with a beep, the same limit that Edit1Change enforces.
    const bool atLimit = n > 20;
    if (atLimit)
        n = 20;
    finishSpin(n, atLimit, Edit1, &ViewerMainWindow::Edit1Change);
}

void ViewerMainWindow::SpinButton2DownClick() {
    int16_t& l = state().l;
    l = int16_t(l - 1);
    const bool atLimit = l < 0;
    if (atLimit)
        l = 0;
    finishSpin(l, atLimit, Edit2, &ViewerMainWindow::Edit2Change);
}

void ViewerMainWindow::SpinButton2UpClick() {
    ProgramState& s = state();
    s.l = int16_t(s.l + 1);
    // The upper limit follows n: with n = 3 and l = 2, a step up gives 3, which is put back to 2.
    const bool atLimit = s.l > s.n - 1;
    if (atLimit)
        s.l = int16_t(s.n - 1);
    finishSpin(s.l, atLimit, Edit2, &ViewerMainWindow::Edit2Change);
}

void ViewerMainWindow::SpinButton3DownClick() {
    ProgramState& s = state();
    s.m = int16_t(s.m - 1);
    // m stays within -l..l; with l = 0 both spin buttons only beep.
    const bool atLimit = s.m < -s.l;
    if (atLimit)
        s.m = int16_t(-s.l);
    finishSpin(s.m, atLimit, Edit3, &ViewerMainWindow::Edit3Change);
}

void ViewerMainWindow::SpinButton3UpClick() {
    ProgramState& s = state();
    s.m = int16_t(s.m + 1);
    const bool atLimit = s.m > s.l;
    if (atLimit)
        s.m = s.l;
    finishSpin(s.m, atLimit, Edit3, &ViewerMainWindow::Edit3Change);
}

// ---- Size and radial mode ---------------------------------------------------

void ViewerMainWindow::Edit4Change() {
    // On a bad reading, the text is cut before the reported error position and read again. If
    // errorPosition is 3 for "12x", left(2) keeps "12".
    platform::RealReading reading = platform::ReadRealNumber(Edit4->text());
    if (!reading.ok()) {
        const QString shortened = Edit4->text().left(reading.errorPosition - 1);
        Edit4->setText(shortened);
        reading = platform::ReadRealNumber(shortened);
    }
    double x = reading.value;
    // The same bounds as the scroll bar's range; the value is rounded to a whole number of units.
    if (x < 1.0)
        x = 1.0;
    if (x > 400.0)
        x = 400.0;
    const int rounded = int(platform::Round(x));
    Edit4->setText(IntText(rounded));
    ScrollBar1->setPosition(rounded);
}

void ViewerMainWindow::ScrollBar1Change() {
    ProgramState& s = state();
    // The zoom is inverse to the position: 3 gives 4/3, and 400 gives 0.01.
    const int position = ScrollBar1->position();
    s.Zoom = 4.0 / position;
    // A move made by the user, rather than by autoSize, switches off automatic sizing.
    if (s.AutoGroesse == 0)
        CheckBox1->setChecked(false);
    s.GroesseIndex = int16_t(position - 1);
    Edit4->setText(IntText(position));
    Leer();
    Form5->FormLeer2();
    s.AutoGroesse = 0;
}

void ViewerMainWindow::CheckBox1Click() {
    // Cleared first, so that only autoSize itself marks the next scroll move as automatic.
    state().AutoGroesse = 0;
    if (CheckBox1->isChecked())
        autoSize();
}

void ViewerMainWindow::RadioGroup1Click() {
    // The index picks the caption, and ZeichneFenster picks FormPaint, FormPaint2 or FormPaint3
    // from the same index. An index outside 0..2 keeps the old caption.
    Form5->FormLeer2();
    static const char* const captions[] = {"R(n,l): Radialfunktion", "R(n,l)^2 : Radialfunktion^2",
                                           "r^2*R(n,l)^2: r^2*Radialfunktion^2"};
    const int item = RadioGroup1->itemIndex();
    if (item >= 0 && item <= 2) {
        Form5->setCaption(captions[item]);
        Form5->setHint(captions[item]);
    }
    // Only the radial view is redrawn on the next tick.
    state().NeuRadial = 1;
}

// ---- Particles ---------------------------------------------------------------

void ViewerMainWindow::recomputeParticles(bool userDefinedChoice) {
    ProgramState& s = state();
    // The a0 label is used only for proton with electron; every other pair shows its length unit
    // as r0.
    const bool bohrPair = Proton1->isChecked() && Elektron1->isChecked();
    // The reduced mass comes from the orbit and nucleus masses, and the length unit is then formed
    // from it and the two charges.
    s.ReduzierteMasse = reducedMass(s.Bahnmasse, s.Kernmasse);
    s.Laengeneinheit = lengthUnit(s.ReduzierteMasse, s.Bahnladung, s.Kernladung);
    Edit6->setText(lengthUnitText(bohrPair ? "a0 = " : "r0 = ", s.Laengeneinheit));
    Edit6->repaint();
    s.Einheit = bohrPair ? "a0" : "r0";
    setWindowTitle("Orbivis ->" + s.Kernname + " - " + s.Bahnname);
    const QString sizeHint = "Größe der Koordinatensysteme in " + s.Einheit;
    platform::setHint(Edit6, sizeHint);
    platform::setHint(Edit5, sizeHint, true);
    Edit5->setText("Größe [" + s.Einheit + "]:");
    // The energy label differs only in trailing blanks between the user-defined and the built-in
    // choices.
    setLabel9Energy("Energy:", userDefinedChoice ? "eV   " : "eV  ");
    Label9->repaint();
    // A particle change redraws every view at once.
    Button1Click();
}

void ViewerMainWindow::chooseOrbitParticle(QAction* item, double mass, const QString& name) {
    // Exactly one orbit item stays checked: the one chosen.
    for (QAction* orbitItem : {Elektron1, Myon1, Benutzerdefiniert1})
        orbitItem->setChecked(orbitItem == item);
    ProgramState& s = state();
    // Every built-in orbit particle has charge -1.
    s.Bahnladung = -1.0;
    s.Bahnmasse = mass;
    s.Bahnname = name;
    recomputeParticles(false);
}

void ViewerMainWindow::Elektron1Click() {
    chooseOrbitParticle(Elektron1, Constants::Elektronenmasse, "Elektron");
}

void ViewerMainWindow::Myon1Click() { chooseOrbitParticle(Myon1, Constants::Myonmasse, "Myon"); }

void ViewerMainWindow::Proton1Click() {
    Proton1->setChecked(true);
    Benutzerdefiniert2->setChecked(false);
    ProgramState& s = state();
    s.Kernmasse = Constants::Protonmasse;
    s.Kernladung = 1.0;
    s.Kernname = "Proton";
    recomputeParticles(false);
}

void ViewerMainWindow::Benutzerdefiniert1Click() {
    // A cancelled dialog changes nothing; connectItem has already put the mark back. Only the name
    // is set here, and the masses and charges are read from the state as it stands.
    if (BtnBottomDlg->exec() != QDialog::Accepted)
        return;
    Benutzerdefiniert1->setChecked(true);
    Myon1->setChecked(false);
    Elektron1->setChecked(false);
    state().Bahnname = "User Def.";
    recomputeParticles(true);
}

void ViewerMainWindow::Benutzerdefiniert2Click() {
    if (KernteilchenDlg->exec() != QDialog::Accepted)
        return;
    Benutzerdefiniert2->setChecked(true);
    Proton1->setChecked(false);
    state().Kernname = "User Def.";
    recomputeParticles(true);
}

// ---- Redraw passes -----------------------------------------------------------

void ViewerMainWindow::Leer() {
    // Clears the four views whose pictures depend on every quantum number, then enables the redraw
    // button so the user can draw them again.
    Form1->FormLeer();
    Form2->FormLeer();
    Form3->FormLeer();
    Form4->FormLeer();
    Button1->setEnabled(true);
}

void ViewerMainWindow::Timer1Timer() {
    ProgramState& s = state();
    // Bereit is 0 while ZeichneFenster runs, so a tick that arrives during a pass returns at once.
    if (s.Bereit != 1)
        return;
    const bool requested = s.NeuPunktdichte == 1 || s.NeuKugel == 1 || s.Neu3D == 1
                           || s.NeuFormel == 1 || s.NeuRadial == 1 || s.NeuFarbig == 1;
    // A number still being typed is not drawn; the pass follows once the
    // field is left.
    if (requested && s.quantumNumbersValid())
        ZeichneFenster();
    // The bitmaps are refreshed on request, even when no pass runs.
    if (s.BitmapsNeu == 1)
        BitmapsAuffrischen();
}

void ViewerMainWindow::Button1Click() {
    ProgramState& s = state();
    // All six flags are set and the pass runs immediately, without waiting for a tick.
    s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 1;
    ZeichneFenster();
}

void ViewerMainWindow::validateQuantumNumbers() {
    // The same corrections as on leaving the fields.
    Edit1Change();
    // The order matters: l is clamped against the new n, and m against the new l.
    Edit2Change();
    Edit3Change();
}

void ViewerMainWindow::setStatus(const QString& text, bool repaintNow) {
    Label1->setCaption(text);
    // The immediate repaint shows the text while a long calculation still blocks the event loop.
    if (repaintNow)
        Label1->repaint();
}

void ViewerMainWindow::ZeichneFenster() {
    ProgramState& s = state();
    // Numbers still being typed are clamped first, with the same beeps and flags as leaving the
    // fields.
    if (!s.quantumNumbersValid())
        validateQuantumNumbers();
    // Blocks timer passes until the end of this pass.
    s.Bereit = 0;
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    setStatus("State: calculating.. ", true);

    auto restore = [this](bool cursorSet) {
        if (cursorSet)
            QApplication::restoreOverrideCursor();
        QPalette black = Label1->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        Label1->setPalette(black);
    };
    bool cursorSet = false;
    try {
        // The formula name is built from one character per number, code 48 + value: n = 2, l = 1,
        // m = -1 gives "Formel21m1".
        QString name = "Formel" + QString(byteChar(48 + s.n)) + QString(byteChar(48 + s.l));
        if (s.m < 0)
            name += "m" + QString(byteChar(48 - s.m));
        else
            name += QString(byteChar(48 + s.m));
        s.Textpuffer = name;
        // The formula is shown on every pass; the window is resized to it only when the formula
        // flag is set.
        Form4->ShowFormula(s.Textpuffer, s.NeuFormel == 1);

        // The wait cursor is set only now; cursorSet tells restore whether to pop it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet = true;
        setStatus("State: Calculating Dot Intensity ", true);
        if (s.NeuPunktdichte == 1)
            Form1->FormPaint();
        setStatus("State: Calculating Colored Representation" + QString(24, ' '), true);
        if (s.NeuFarbig == 1)
            Form3->FormPaint();
        setStatus("State: Calculating 3-D Wave Function" + QString(21, ' '), true);
        if (s.Neu3D == 1)
            Form2->FormPaint();
        setStatus("State: Calculating Spherical Function" + QString(7, ' '), true);
        if (s.NeuKugel == 1)
            Form6->FormPaint();
        const QString radial = "State: Calculating Radial Function";
        // Item 1 calls FormPaint, item 2 calls FormPaint2, and item 0 or no selection calls
        // FormPaint3.
        switch (RadioGroup1->itemIndex()) {
        case 1:
            setStatus(radial + QString(9, ' '), true);
            if (s.NeuRadial == 1)
                Form5->FormPaint();
            break;
        case 2:
            setStatus(radial + QString(20, ' '), true);
            setStatus(radial + QString(9, ' '), false);
            if (s.NeuRadial == 1)
                Form5->FormPaint2();
            break;
        default:
            setStatus(radial + QString(20, ' '), true);
            setStatus(radial + QString(9, ' '), false);
            if (s.NeuRadial == 1)
                Form5->FormPaint3();
            break;
        }
    } catch (const std::exception& error) {
        // A std::exception from any view restores the cursor and the colour and shows its message.
        // The flags and Bereit keep the values they had during the pass.
        restore(cursorSet);
        platform::notifier().error(QString::fromLocal8Bit(error.what()));
        return;
    }
    restore(cursorSet);
    setStatus("State: ready", false);
    // Clears the window's own cursor as well as the override popped by restore.
    unsetCursor();
    BitmapsAuffrischen();
    // Cleared only after every view has painted, then Bereit = 1 lets the timer start passes
    // again.
    s.NeuPunktdichte = s.NeuFarbig = s.Neu3D = s.NeuKugel = s.NeuRadial = s.NeuFormel = 0;
    s.Bereit = 1;
}

// ---- Menus -------------------------------------------------------------------

void ViewerMainWindow::UpdateMenuItems() {
    // Runs when a child window is activated and once after the views are created.
    const bool haveChildren = !mdiArea_->subWindowList().isEmpty();
    for (QAction* item : {WindowCascadeItem, WindowTileItem, WindowArrangeItem, WindowMinimizeItem})
        item->setEnabled(haveChildren);
}

void ViewerMainWindow::updateWindowList() {
    // The list of child windows after the last separator, the active one
    // checked.
    for (QAction* old : windowListItems_) {
        // Old items are removed from the menu at once and deleted once control returns to the
        // event loop, since this runs from the menu's aboutToShow.
        Window1->removeAction(old);
        old->deleteLater();
    }
    windowListItems_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        // Numbered in creation order; the "&" makes 1, 2, … the items' keys.
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()), Window1);
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            // A minimised window is restored before it is activated.
            if (window->isMinimized())
                window->showNormal();
            mdiArea_->setActiveSubWindow(window);
        });
        Window1->addAction(item);
        windowListItems_ << item;
    }
    windowListSeparator_->setVisible(!windows.isEmpty());
}

void ViewerMainWindow::FileExitItemClick() { close(); }

void ViewerMainWindow::Druckereinrichten1Click() { platform::runPrinterSetup(this); }

void ViewerMainWindow::Drucken1Click() { platform::printWidgetToFit(this, platform::applicationPrinter()); }

void ViewerMainWindow::WindowCascadeItemClick() { mdiArea_->cascadeSubWindows(); }

void ViewerMainWindow::WindowTileItemClick() { mdiArea_->tileSubWindows(); }

void ViewerMainWindow::WindowArrangeItemClick() {
    // Minimised child windows in a row along the bottom of the client area.
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // Each window sits on the bottom edge, right after the previous one: two minimised windows
        // 160 pixels wide go to x = 0 and x = 160.
        window->move(left, mdiArea_->viewport()->height() - size.height());
        left += size.width();
    }
}

void ViewerMainWindow::WindowMinimizeItemClick() {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    // Minimises the windows in reverse creation order.
    for (int i = int(windows.size()) - 1; i >= 0; --i)
        windows[i]->showMinimized();
}

void ViewerMainWindow::NormalEinstellung1Click() {
    ProgramState& s = state();
    // The formula, radial and spherical views are flagged for the next tick, to be drawn again at
    // their new sizes.
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    // The layout uses the screen width and the free height measured at start-up, not the current
    // window size.
    const AllVisibleLayout layout = allVisibleLayout(platform::screenWidth(), s.FreieHoehe);
    auto place = [](platform::MdiForm* form, const QRect& bounds) {
        form->setWindowState(platform::WindowState::Normal);
        form->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    };
    place(Form1, layout.dotIntensity);
    place(Form2, layout.threeD);
    place(Form5, layout.radial);
    place(Form6, layout.spherical);
    place(Form3, layout.colored);
    // The formula window is only moved; it keeps its size.
    Form4->setWindowState(platform::WindowState::Normal);
    Form4->setPosition(layout.formula.x(), layout.formula.y());
}

void ViewerMainWindow::Programmbedienung1Click() { platform::helpViewer().showContents("Orbivis.HLP"); }

void ViewerMainWindow::Quantenmechanik1Click() { platform::helpViewer().showContents("KOMPENDA.HLP"); }

void ViewerMainWindow::HelpAboutItemClick() {
    AboutBox->exec();
    // Refreshes the bitmaps after the modal box closes.
    BitmapsAuffrischen();
}

// ---- Start-up ------------------------------------------------------------------

ViewerMainWindow* StartOrbivis() {
    QApplication::setApplicationName("Orbivis");
    auto* mainForm = new ViewerMainWindow;
    // Closing deletes the window, and its destructor runs FormDestroy.
    mainForm->setAttribute(Qt::WA_DeleteOnClose);
    // The size the window takes when it is restored from maximised.
    mainForm->resize(641, 289);
    // Maximised also where no window manager does it for us.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainForm->setGeometry(screen->availableGeometry());
    mainForm->showMaximized();
    // Lets the maximised geometry settle so MeasureFreieHoehe reads the final height.
    QApplication::processEvents();
    mainForm->MeasureFreieHoehe();
    // The child views are laid out in the free height just measured, and the timer starts only
    // once they exist.
    mainForm->CreateChildWindows();
    mainForm->Timer1->start();
    return mainForm;
}

}  // namespace orbivis
