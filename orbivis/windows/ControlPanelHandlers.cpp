// The viewer main window: the handlers of the quantum-number fields, their spin buttons, the size and the radial mode.

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/Physics.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/SphericalView.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Notifier.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/numbers/Numbers.h"

namespace orbivis {

using platform::IntText;

namespace {

// m brought within -l .. l after l changed: first down to l, then up to -l
// (for a negative l, possible while typing, this leaves m = -l).
void fitMagneticNumber(ProgramState& s) {
    if (s.m > s.l)
        s.m = s.l;
    if (s.m < -s.l)
        s.m = int16_t(-s.l);
}

}  // namespace

// The caption is built from the prefix, the energy of level n as text, and the suffix. The
// handlers below call it with "Energy: " and "eV".
void ViewerMainWindow::setLabel9Energy(const QString& prefix, const QString& suffix) {
    const ProgramState& s = state();
    const double energy = levelEnergy(s.n, s.ReduzierteMasse, s.Bahnladung, s.Kernladung);
    Label9->setCaption(prefix + energyText(energy) + suffix);
}

void ViewerMainWindow::autoSize() {
    ProgramState& s = state();
    // The flag stays 1 while the scroll bar is moved here. If setPosition fires ScrollBar1Change,
    // that handler therefore leaves CheckBox1 checked. It is reset to 0 afterwards, so later moves
    // count as manual.
    s.AutoGroesse = 1;
    // The rule wraps to 16 bits. While a number is typed n may be as large as
    // 32767, so it is computed in 64 bits first (3·n·n overflows an int).
    const int64_t wide = 3 * int64_t(s.n) * s.n - int64_t(s.l) * (s.l + 1);
    const auto rule = int16_t(wide);
    ScrollBar1->setPosition(rule);
    s.AutoGroesse = 0;
}

void ViewerMainWindow::Edit1Change() {
    ProgramState& s = state();
    int16_t v = platform::ReadWholeNumber(Edit1->text());
    // n is clamped to 1..kLargestN, with the upper check first. The field is rewritten and a beep
    // sounds only when a bound was applied.
    if (v > kLargestN) {
        v = kLargestN;
        Edit1->assignText(IntText(kLargestN));
        platform::notifier().beep();
    }
    if (v < 1) {
        v = 1;
        Edit1->assignText("1");
        platform::notifier().beep();
    }
    s.n = v;
    // Keeps l < n. Example: with l = 3 and a new n = 2, l becomes 1 and Edit2 shows it.
    if (s.n - 1 < s.l) {
        s.l = int16_t(s.n - 1);
        Edit2->assignText(IntText(s.l));
    }
    Label14->setCaption(IntText(s.n));
    setLabel9Energy("Energy: ", "eV");
    Leer();
    Form5->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
    // Flags the formula, radial and spherical pictures for redrawing.
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
}

// Unlike Edit1Change, the number is taken as typed, without clamping or redraw flags. The captions
// are updated only when it is not 0.
void ViewerMainWindow::Edit1Change2() {
    ProgramState& s = state();
    s.n = platform::ReadWholeNumber(Edit1->text());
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
    // l is clamped to 0..n-1. If n were 0, the upper bound -1 would be replaced by the lower check
    // with 0.
    if (v > s.n - 1) {
        v = int16_t(s.n - 1);
        Edit2->assignText(IntText(v));
        platform::notifier().beep();
    }
    if (v < 0) {
        v = 0;
        Edit2->assignText("0");
        platform::notifier().beep();
    }
    s.l = v;
    Label13->setCaption(spectroscopicLetter(s.l));
    // A new l can leave m outside -l..l, so m is refitted and Edit3 is rewritten to match.
    fitMagneticNumber(s);
    Edit3->assignText(IntText(s.m));
    Leer();
    Form5->FormLeer2();
    // l affects both the radial and the spherical picture, so both windows are cleared.
    Form6->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
}

void ViewerMainWindow::Edit2Change2() {
    ProgramState& s = state();
    s.l = platform::ReadWholeNumber(Edit2->text());
    Label13->setCaption(spectroscopicLetter(s.l));
    fitMagneticNumber(s);
    Edit3->assignText(IntText(s.m));
    Leer();
    Form5->FormLeer2();
    Form6->FormLeer2();
    if (CheckBox1->isChecked())
        autoSize();
}

// Example: l = 2, m = 1 gives "|Y(2,1)|^2: |zugeordnete Kugelflächenfunktion|^2". The hint is the
// same text with a leading "|".
void ViewerMainWindow::setSphericalCaption() {
    const ProgramState& s = state();
    const QString kind =
        s.m == 0 ? QStringLiteral("|Kugelflächenfunktion|^2") : QStringLiteral("|zugeordnete Kugelflächenfunktion|^2");
    const QString caption = "|Y(" + IntText(s.l) + "," + IntText(s.m) + ")|^2: " + kind;
    Form6->setCaption(caption);
    Form6->setHint("|" + caption);
}

void ViewerMainWindow::Edit3Change() {
    ProgramState& s = state();
    // m is clamped to -l..l. Only the spherical window is cleared afterwards, since the radial
    // part does not depend on m.
    int16_t v = platform::ReadWholeNumber(Edit3->text());
    if (v > s.l) {
        v = s.l;
        Edit3->assignText(IntText(v));
        platform::notifier().beep();
    }
    if (v < -s.l) {
        v = int16_t(-s.l);
        Edit3->assignText(IntText(v));
        platform::notifier().beep();
    }
    s.m = v;
    setSphericalCaption();
    Leer();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    Form6->FormLeer();
}

void ViewerMainWindow::Edit3Change2() {
    ProgramState& s = state();
    s.m = platform::ReadWholeNumber(Edit3->text());
    setSphericalCaption();
    Leer();
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 1;
    Form6->FormLeer();
}

// Beeps only when the spin hit a limit, then writes the value into the field. It then calls that
// field's change handler, which re-reads the text, clamps it again and sets the redraw flags.
void ViewerMainWindow::finishSpin(int16_t value, bool corrected, platform::Edit* field,
                                  void (ViewerMainWindow::*leaveField)()) {
    if (corrected)
        platform::notifier().beep();
    field->assignText(IntText(value));
    (this->*leaveField)();
}

void ViewerMainWindow::SpinButton1DownClick() {
    int16_t& n = state().n;
    // Example: at n = 1 a down click gives 0, which is put back to 1 with a beep.
    n = int16_t(n - 1);
    const bool atLimit = n == 0;
    if (atLimit)
        n = 1;
    finishSpin(n, atLimit, Edit1, &ViewerMainWindow::Edit1Change);
}

void ViewerMainWindow::SpinButton1UpClick() {
    int16_t& n = state().n;
    n = int16_t(n + 1);
    const bool atLimit = n > kLargestN;
    if (atLimit)
        n = kLargestN;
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
    // Example: n = 3, l = 2, an up click gives 3 > 2, so l returns to 2 with a beep.
    const bool atLimit = s.l > s.n - 1;
    if (atLimit)
        s.l = int16_t(s.n - 1);
    finishSpin(s.l, atLimit, Edit2, &ViewerMainWindow::Edit2Change);
}

void ViewerMainWindow::SpinButton3DownClick() {
    ProgramState& s = state();
    s.m = int16_t(s.m - 1);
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
    // On a parse error, the first errorPosition - 1 characters are kept and read again. For
    // instance, "12a" failing at position 3 leaves "12".
    platform::RealReading reading = platform::ReadRealNumber(Edit4->text());
    if (!reading.ok()) {
        const QString shortened = Edit4->text().left(reading.errorPosition - 1);
        Edit4->assignText(shortened);
        reading = platform::ReadRealNumber(shortened);
    }
    double x = reading.value;
    if (x < 1.0)
        x = 1.0;
    if (x > kLargestSize)
        x = kLargestSize;
    // After clamping to 1..kLargestSize, the rounded whole number is written back. It is then
    // passed to the scroll bar, whose change handler does the rest.
    const int rounded = int(platform::Round(x));
    Edit4->assignText(IntText(rounded));
    ScrollBar1->setPosition(rounded);
}

void ViewerMainWindow::ScrollBar1Change() {
    ProgramState& s = state();
    const int position = ScrollBar1->position();
    // Position 4 gives zoom 1 and position 8 gives 0.5. In the dot view, P = min(W2, H2)·Zoom/4
    // becomes min(W2, H2)/position pixels per unit.
    s.Zoom = 4.0 / position;
    // A flag of 0 means the user moved the bar, not autoSize, so automatic sizing is switched off.
    if (s.AutoGroesse == 0)
        CheckBox1->assignChecked(false);
    s.GroesseIndex = int16_t(position - 1);
    Edit4->assignText(IntText(position));
    Leer();
    Form5->FormLeer2();
    s.AutoGroesse = 0;
}

void ViewerMainWindow::CheckBox1Click() {
    // The flag is cleared first, so only autoSize's own move is treated as automatic.
    state().AutoGroesse = 0;
    if (CheckBox1->isChecked())
        autoSize();
}

void ViewerMainWindow::RadioGroup1Click() {
    Form5->FormLeer2();
    static const char* const captions[] = {"R(n,l): Radialfunktion", "R(n,l)^2 : Radialfunktion^2",
                                           "r^2*R(n,l)^2: r^2*Radialfunktion^2"};
    const int item = RadioGroup1->itemIndex();
    // Any other index, such as -1 for no selection, keeps the old caption. The radial picture is
    // still flagged for redrawing.
    if (item >= 0 && item <= 2) {
        Form5->setCaption(captions[item]);
        Form5->setHint(captions[item]);
    }
    state().NeuRadial = 1;
}

}  // namespace orbivis
