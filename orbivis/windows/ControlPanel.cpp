// The viewer main window: the control panel (Panel1) and the status panel (Panel2).

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/AtomPicture.h"
#include "orbivis/windows/MainWindowSupport.h"
#include "platform/Appearance.h"
#include "platform/CheckBox.h"
#include "platform/Colors.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace orbivis {

namespace {

using mainwindow::arial;
using mainwindow::systemFont;

// Creates a named platform::Label on the parent, applies the font and places it at an absolute
// rectangle; it is returned for later changes such as auto-size, alignment or hints.
platform::Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                           int height, const platform::Font& font) {
    auto* label = new platform::Label(caption, parent, name);
    platform::applyFont(label, font);
    platform::place(label, left, top, width, height);
    return label;
}

// A separator is a black-filled QFrame of one pixel width (or height), placed like any other
// widget.
void makeSeparator(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    platform::applyBackground(line, platform::clBlack);
    platform::place(line, left, top, width, height);
}

}  // namespace

// Lays out Panel1 from left to right, with every widget parented to it: the n, l and m fields with
// their spin buttons, the energy and term labels, the radial radio group with exponent overlays,
// the coordinate-system group, and the redraw button. After that it wires each control's signals
// to the window's handlers.
void ViewerMainWindow::buildTopPanel() {
    QWidget* p = Panel1;
    auto* label3 = makeLabel(p, "Label3", "n:", 4, 22, 12, 16, arial(13));
    platform::setHint(label3, "Hauptquantenzahl", true);

    // The three quantum-number fields share top 20, a 41 x 25 size and a bold 13 px system font;
    // only the name, initial text and left position differ.
    auto makeNumberField = [&](const QString& name, const QString& text, int left) {
        auto* edit = new platform::Edit(p, name);
        platform::applyFont(edit, systemFont(13, true));
        edit->setText(text);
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
    SpinButton1->stepWithArrowKeysOf(Edit1);
    SpinButton2->stepWithArrowKeysOf(Edit2);
    SpinButton3->stepWithArrowKeysOf(Edit3);

    // Auto-size lets the label widen when a longer energy text replaces the initial one.
    Label9 = makeLabel(p, "Label9", "Energy: -13.6eV", 4, 58, 102, 16, systemFont(13, false));
    Label9->setAutoSize(true);
    makeSeparator(p, "Shape2", 192, 0, 1, 90);
    makeLabel(p, "Label2", "spektroscop.", 197, 4, 74, 14, arial(11));
    makeLabel(p, "Label6", "Term", 218, 16, 30, 14, arial(11));
    // The term is shown as a right-aligned number (Label14, starting at "1", like Edit1) followed
    // by a letter (Label13, starting at "S", the letter for l = 0, like Edit2's "0").
    Label14 = makeLabel(p, "Label14", "1", 220, 34, 15, 32, arial(27));
    Label14->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label14->setAutoSize(true);
    platform::setHint(Label14, "Hauptquantenzahl n");
    Label13 = makeLabel(p, "Label13", "S", 240, 34, 18, 32, arial(27));
    Label13->setAutoSize(true);
    platform::setHint(Label13, "Spektroskopische Bezeichnung", true);
    makeSeparator(p, "Shape1", 276, 0, 1, 89);

    // The three captions differ only by an exponent that is drawn over them by the read-only edits
    // below: Edit7 on the second row, Edit8 and Edit9 on the third. Index 1 selects the second
    // item at start.
    RadioGroup1 = new platform::RadioGroup("Radial", {"R", "R", "r  R"}, p, "RadioGroup1");
    platform::applyFont(RadioGroup1, arial(13));
    platform::place(RadioGroup1, 285, 1, 63, 84);
    RadioGroup1->setItemIndex(1);
    platform::setHint(RadioGroup1, "Einstellung für Radialfunktion");
    // An exponent overlay is a frameless, read-only edit with no focus that ignores the mouse, so
    // clicks reach the radio group underneath. raise() puts it above the group, and its #c0c0c0
    // background blends with the panel.
    auto makeExponent = [&](const QString& name, int left, int top, int width) {
        auto* edit = new platform::Edit(p, name);
        edit->setFrame(false);
        edit->setReadOnly(true);
        edit->setTextMargins(0, 0, 0, 0);
        edit->setStyleSheet("QLineEdit { padding: 0px; border: none; background: #c0c0c0; }");
        platform::applyFont(edit, arial(11));
        edit->setText("2");
        platform::place(edit, left, top, width, 15);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAttribute(Qt::WA_TransparentForMouseEvents);
        edit->raise();
        return edit;
    };
    Edit7 = makeExponent("Edit7", 320, 36, 17);
    Edit8 = makeExponent("Edit8", 314, 56, 8);
    Edit9 = makeExponent("Edit9", 332, 56, 10);
    makeSeparator(p, "Shape4", 352, 2, 1, 90);

    auto* groupBox1 = new QGroupBox("System of Co-ordina.", p);
    groupBox1->setObjectName("GroupBox1");
    platform::applyFont(groupBox1, arial(12));
    platform::place(groupBox1, 359, 1, 128, 84);
    // An info field is editable but frameless; its changes go to Edit4Change just like those of
    // the size field.
    auto makeInfoField = [&](const QString& name, const QString& text, int left, int top, int width, int height) {
        auto* edit = new platform::Edit(p, name);
        edit->setFrame(false);
        // Button-face background, no frame: the field reads as a label.
        edit->setStyleSheet("QLineEdit { padding: 0px; border: none; background: #c0c0c0; }");
        platform::applyFont(edit, systemFont(13, false));
        edit->setText(text);
        platform::place(edit, left, top, width, height);
        edit->raise();
        return edit;
    };
    Edit5 = makeInfoField("Edit5", "size [a0]:", 364, 16, 73, 20);
    platform::setHint(Edit5, "Größe der Koordinatensysteme in [a0]", true);
    Edit4 = new platform::Edit(p, "Edit4");
    platform::applyFont(Edit4, systemFont(13, false));
    Edit4->setText("3");
    platform::place(Edit4, 440, 15, 41, 22);
    platform::setHint(Edit4, "Größe Koordinatensysteme in [a0]");
    ScrollBar1 = new platform::ScrollBar(Qt::Horizontal, p, "ScrollBar1");
    // The range runs from 1 to kLargestSize, and position 3 matches the initial text "3" of Edit4.
    ScrollBar1->assignRange(1, kLargestSize);
    ScrollBar1->setLargeChange(10);
    ScrollBar1->setSmallChange(1);
    ScrollBar1->setPosition(3);
    platform::place(ScrollBar1, 362, 38, 120, 16);
    platform::setHint(ScrollBar1, "nach links verkleinern, nach rechts vergrößern");
    Edit6 = makeInfoField("Edit6", "a0 = 5.2947E-11 m", 362, 54, 121, 17);
    platform::setHint(Edit6, "Größe der Koordinatensysteme in [a0]");
    CheckBox1 = new platform::CheckBox("automatic", p, "CheckBox1");
    platform::applyFont(CheckBox1, arial(13));
    // Right-to-left places the check box to the right of its caption.
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setChecked(true);
    platform::place(CheckBox1, 374, 68, 100, 14);
    platform::setHint(CheckBox1, "Maßstab ändert sich mit den Quantenzahlen");
    // These fields share their parent with the group box and lie within its area; raising them
    // keeps them above it.
    for (QWidget* w : {static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit4), static_cast<QWidget*>(ScrollBar1),
                       static_cast<QWidget*>(Edit6), static_cast<QWidget*>(CheckBox1)})
        w->raise();
    makeSeparator(p, "Shape3", 494, -4, 1, 95);

    Button1 = new QPushButton(p);
    Button1->setObjectName("Button1");
    // The 64 x 48 atom picture serves as the icon of the redraw button.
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
            if (Button1->isEnabled())
                Button1->click();
        });
    }

    // Each quantum-number field has two handlers: one on its changed signal and one on its exited
    // signal.
    connect(Edit1, &platform::Edit::changed, this, [this] { Edit1Change2(); });
    connect(Edit1, &platform::Edit::exited, this, [this] { Edit1Change(); });
    connect(Edit2, &platform::Edit::changed, this, [this] { Edit2Change2(); });
    connect(Edit2, &platform::Edit::exited, this, [this] { Edit2Change(); });
    connect(Edit3, &platform::Edit::changed, this, [this] { Edit3Change2(); });
    connect(Edit3, &platform::Edit::exited, this, [this] { Edit3Change(); });
    connect(SpinButton1, &platform::SpinButton::downClicked, this, [this] { SpinButton1DownClick(); });
    connect(SpinButton1, &platform::SpinButton::upClicked, this, [this] { SpinButton1UpClick(); });
    connect(SpinButton2, &platform::SpinButton::downClicked, this, [this] { SpinButton2DownClick(); });
    connect(SpinButton2, &platform::SpinButton::upClicked, this, [this] { SpinButton2UpClick(); });
    connect(SpinButton3, &platform::SpinButton::downClicked, this, [this] { SpinButton3DownClick(); });
    connect(SpinButton3, &platform::SpinButton::upClicked, this, [this] { SpinButton3UpClick(); });
    connect(Edit4, &platform::Edit::changed, this, [this] { Edit4Change(); });
    connect(Edit5, &platform::Edit::changed, this, [this] { Edit4Change(); });
    connect(Edit6, &platform::Edit::changed, this, [this] { Edit4Change(); });
    connect(ScrollBar1, &platform::ScrollBar::changed, this, [this] { ScrollBar1Change(); });
    connect(CheckBox1, &platform::CheckBox::clickedOrAssigned, this, [this] { CheckBox1Click(); });
    connect(RadioGroup1, &platform::RadioGroup::clickedOrAssigned, this, [this] { RadioGroup1Click(); });
}

// A zero-margin layout makes the bevel fill Panel2 and follow its size. The labels are placed
// absolutely, outside the layout, and are created after the bevel, so they lie on top of it.
void ViewerMainWindow::buildStatusPanel() {
    // A lowered bevel fills the panel; the texts lie on it.
    auto* bevel = new QFrame(Panel2);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* fill = new QVBoxLayout(Panel2);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(bevel);
    Label7 = makeLabel(Panel2, "Label7", "", 2, 4, 300, 16, systemFont(13, false));
    // With auto-size off, Label7 keeps its 300 px width whatever text is set later, and cannot
    // grow into Label1 at x 310.
    Label7->setAutoSize(false);
    Label1 = makeLabel(Panel2, "Label1", "State:", 310, 4, 60, 16, arial(13));
}

}  // namespace orbivis
