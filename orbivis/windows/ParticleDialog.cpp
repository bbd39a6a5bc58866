/*
 * Lets the user define an orbit particle or a nucleus: a mass that is typed or set with a scroll
 * bar in keV, MeV or GeV per c^2, and a charge stepped with a spin button. Each handler checks
 * what the controls show and converts it into pendingMass_ (kg) and pendingCharge_ (elementary
 * charges). Only OKBtnClick copies these values into the shared program state, so Abort leaves the
 * state untouched. FormCreate loads the electron or proton start values with the control signals
 * blocked, so the handlers cannot overwrite them.
 */
#include "orbivis/windows/ParticleDialog.h"

#include "orbivis/physics/ProgramState.h"
#include "platform/Appearance.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScreenReader.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"
#include "platform/numbers/Numbers.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

namespace orbivis {

namespace {
constexpr double kSpeedOfLight = 299792458.0;  // m/s

platform::Font dialogFont(int pixels, const char* name = "MS Sans Serif") {
    platform::Font font;
    font.name = name;
    font.pixelHeight = pixels;
    font.bold = true;
    return font;
}
}  // namespace

double particleMass(double v, int unit) {
    const double e = Constants::Elementarladung;
    // exp(ln 10 * 3 * (unit + 1)) is 10^3, 10^6 or 10^9, which turns v into eV. Multiplying by e
    // gives joules, and dividing by c^2 gives kg. For example, 511 keV gives 511e3 * 1.602e-19 /
    // 8.988e16, about 9.11e-31 kg.
    return std::exp(std::log(10.0) * 3 * (unit + 1)) * ((v * e) / (kSpeedOfLight * kSpeedOfLight));
}

ParticleDialog::ParticleDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
    const bool orbit = kind == Kind::Orbit;
    setObjectName(orbit ? "BtnBottomDlg" : "KernteilchenDlg");
    setWindowTitle(orbit ? "User Defined Orbit-Particle" : "User Defined Nucleus Particle");
    // With these flags the dialog has a title bar but no close or other title-bar buttons, so it
    // ends only through OK or Abort.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(orbit ? QSize(297, 234) : QSize(303, 240));
    platform::applyFont(this, dialogFont(11));

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    platform::place(bevel, 8, 8, 273, 181);

    auto* massBox = new QGroupBox("Mass", this);
    massBox->setObjectName("GroupBox1");
    platform::place(massBox, 24, 20, 241, 81);
    Edit1 = new platform::Edit(this, "Edit1");
    platform::applyFont(Edit1, dialogFont(13, "Arial"));
    platform::place(Edit1, 40, 40, 73, 24);
    // The scroll bar is a child of massBox, so its place coordinates are relative to the group
    // box, while Edit1 is placed relative to the dialog.
    ScrollBar1 = new platform::ScrollBar(Qt::Horizontal, massBox, "ScrollBar1");
    ScrollBar1->assignRange(1, 999);
    ScrollBar1->setLargeChange(50);
    platform::place(ScrollBar1, 16, 48, 73, 17);
    RadioGroup1 = new platform::RadioGroup("Unit", {"keV/c^2", "MeV/c^2", "GeV/c^2"}, this, "RadioGroup1");
    platform::place(RadioGroup1, 144, 36, 105, 57);

    auto* chargeBox = new QGroupBox("Charge", this);
    chargeBox->setObjectName("GroupBox2");
    platform::place(chargeBox, 32, 120, 225, 57);
    auto* label = new platform::Label("Elementary Charges", chargeBox, "Label1");
    platform::applyFont(label, dialogFont(13, "Arial"));
    platform::place(label, 84, 25, 128, 16);
    Edit2 = new platform::Edit(this, "Edit2");
    platform::applyFont(Edit2, dialogFont(13, "Arial"));
    // The field is read-only, so the charge changes only through SpinButton1, whose handlers keep
    // it away from 0.
    Edit2->setReadOnly(true);
    platform::place(Edit2, orbit ? 56 : 58, 140, 49, 25);
    SpinButton1 = new platform::SpinButton(this, "SpinButton1");
    platform::place(SpinButton1, 88, 140, 20, 25);

    const QString particle = orbit ? QStringLiteral("orbit particle") : QStringLiteral("nucleus");
    platform::nameForScreenReader(Edit1, "Mass of the " + particle, QStringLiteral("in the unit chosen beside it"));
    platform::nameForScreenReader(ScrollBar1, "Mass of the " + particle, QStringLiteral("1 to 999 in the chosen unit"));
    platform::nameForScreenReader(RadioGroup1, QStringLiteral("Unit of the mass"));
    platform::nameForScreenReader(Edit2, "Charge of the " + particle + " in elementary charges");
    platform::nameSpinButtonFor(SpinButton1, QStringLiteral("charge"));

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    platform::place(OKBtn, 72, 196, 77, 27);
    CancelBtn = new QPushButton("Abort", this);
    CancelBtn->setObjectName("CancelBtn");
    platform::place(CancelBtn, 156, 196, 77, 27);

    connect(ScrollBar1, &platform::ScrollBar::changed, this, [this] { ScrollBar1Change(); });
    // The mass is checked only when the field is left, not on every keystroke. RadioGroup1Click
    // and OKBtnClick cover a text that was never left.
    connect(Edit1, &platform::Edit::exited, this, [this] { Edit1Change(); });
    connect(RadioGroup1, &platform::RadioGroup::clickedOrAssigned, this, [this] { RadioGroup1Click(); });
    connect(SpinButton1, &platform::SpinButton::downClicked, this, [this] { SpinButton1DownClick(); });
    connect(SpinButton1, &platform::SpinButton::upClicked, this, [this] { SpinButton1UpClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void ParticleDialog::FormCreate() {
    const bool orbit = kind_ == Kind::Orbit;
    pendingCharge_ = orbit ? -1.0 : 1.0;
    pendingMass_ = orbit ? Constants::Elektronenmasse : Constants::Protonmasse;
    // Set without running the handlers: the start values above stay pending.
    {
        const QSignalBlocker quietBar(ScrollBar1);
        const QSignalBlocker quietGroup(RadioGroup1);
        Edit1->setText(orbit ? "511.00" : "938.28");
        ScrollBar1->setPosition(orbit ? 551 : 938);
        RadioGroup1->setItemIndex(orbit ? 0 : 1);
    }
    showCharge();
}

void ParticleDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // OK gets the focus, so Enter accepts the start values at once.
    OKBtn->setFocus();
}

QString ParticleDialog::massTextWithPoint() const {
    QString text = Edit1->text();
    // Only the first comma becomes a point, so "1,5" reads as 1.5.
    const auto comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');
    return text;
}

void ParticleDialog::ScrollBar1Change() {
    const int position = ScrollBar1->position();
    Edit1->assignText(platform::IntText(position));
    // The scroll bar gives only whole numbers from 1 to 999, each of which gives a finite,
    // positive mass, so no correction is needed here.
    pendingMass_ = particleMass(position, RadioGroup1->itemIndex());
}

bool ParticleDialog::usableMass(double x) const {
    const double mass = particleMass(x, RadioGroup1->itemIndex());
    // The mass itself is checked too, because the unit factor can push a finite x to infinity or
    // to 0. For example, 1e305 in GeV/c^2 overflows when multiplied by 1e9.
    return x > 0 && std::isfinite(x) && mass > 0 && std::isfinite(mass);
}

void ParticleDialog::Edit1Change() {
    double x = platform::ReadRealNumber(massTextWithPoint()).value;
    // A number too small or too large for a mass (1e-300, 1e999) is
    // corrected like one of zero or less.
    if (!usableMass(x))
        x = 1.0;
    QString shown = platform::FixedText(x, 3, 2);
    // Two decimals turn a usable x such as 0.004 into "0.00". A nucleus is then raised to 1.00,
    // while an orbit particle keeps its small x even though the field shows 0.00.
    if (kind_ == Kind::Nucleus && shown == "0.00") {
        shown = "1.00";
        x = 1.0;
    }
    Edit1->assignText(shown);
    pendingMass_ = particleMass(x, RadioGroup1->itemIndex());
}

void ParticleDialog::RadioGroup1Click() {
    const QString text = massTextWithPoint();
    const double x = platform::ReadRealNumber(text).value;
    if (!usableMass(x)) {
        // A text never validated (left by Enter): the same correction as on
        // leaving the field, so no unusable mass becomes pending.
        Edit1Change();
        return;
    }
    // The typed number is kept and only the unit changes, so each step of the unit multiplies the
    // pending mass by 1000. Only the nucleus text is reformatted to two decimals.
    if (kind_ == Kind::Nucleus)
        Edit1->assignText(platform::FixedText(x, 3, 2));
    else
        Edit1->assignText(text);
    pendingMass_ = particleMass(x, RadioGroup1->itemIndex());
}

void ParticleDialog::showCharge() { Edit2->assignText(platform::IntText(platform::Round(pendingCharge_))); }

void ParticleDialog::SpinButton1DownClick() {
    pendingCharge_ -= 1;
    // Skipping 0 keeps the orbit charge at -1 or below and the nucleus charge at 1 or above. For
    // example, a nucleus at 1 goes to 0 and then back to 1.
    if (pendingCharge_ == 0)
        pendingCharge_ = kind_ == Kind::Orbit ? -1 : 1;
    showCharge();
}

void ParticleDialog::SpinButton1UpClick() {
    pendingCharge_ += 1;
    // Going up, only the orbit charge can reach 0, at -1 + 1, so it is sent back to -1. The
    // nucleus charge has no upper bound here.
    if (kind_ == Kind::Orbit && pendingCharge_ == 0)
        pendingCharge_ = -1;
    showCharge();
}

void ParticleDialog::OKBtnClick() {
    // OK by Enter or a click leaves the mass field: what it shows is applied.
    Edit1->finishEditing();
    ProgramState& s = state();
    if (kind_ == Kind::Orbit) {
        s.Bahnladung = pendingCharge_;
        s.Bahnmasse = pendingMass_;
    } else {
        s.Kernladung = pendingCharge_;
        s.Kernmasse = pendingMass_;
    }
    // accept ends the dialog as Accepted. The menu handlers check for that result before they mark
    // the user-defined item.
    accept();
}

}  // namespace orbivis
