#pragma once

#include <QDialog>

class QPushButton;

namespace platform {
class Edit;
class RadioGroup;
class ScrollBar;
class SpinButton;
}  // namespace platform

namespace orbivis {

// Mass in kg of v keV/c^2 (unit 0), MeV/c^2 (1) or GeV/c^2 (2).
double particleMass(double v, int unit);

// The dialog in which the user defines a particle of his own: a mass with
// its unit and a charge. It keeps pending values of its own; OK applies them
// to the current particle pair. The orbit and nucleus dialogs differ only in
// their texts, start values and the rules for small masses and the charge's
// sign.
class ParticleDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Orbit, Nucleus };

    ParticleDialog(Kind kind, QWidget* parent = nullptr);

    void FormCreate();
    void ScrollBar1Change();
    void Edit1Change();  // leaving the mass field
    void RadioGroup1Click();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void OKBtnClick();

    double pendingCharge() const { return pendingCharge_; }  // elementary charges
    double pendingMass() const { return pendingMass_; }      // kg

    platform::Edit* Edit1 = nullptr;
    platform::Edit* Edit2 = nullptr;
    platform::ScrollBar* ScrollBar1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    platform::SpinButton* SpinButton1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString massTextWithPoint() const;
    // A finite number greater than 0 whose mass in the chosen unit is one too.
    bool usableMass(double x) const;
    void showCharge();

    Kind kind_;
    double pendingCharge_ = 0.0;
    double pendingMass_ = 0.0;
};

// The orbit-particle dialog, dialog object "BtnBottomDlg".
class OrbitParticleDialog : public ParticleDialog {
    Q_OBJECT
public:
    explicit OrbitParticleDialog(QWidget* parent = nullptr) : ParticleDialog(Kind::Orbit, parent) {}
};

// The nucleus dialog, dialog object "KernteilchenDlg".
class NucleusParticleDialog : public ParticleDialog {
    Q_OBJECT
public:
    explicit NucleusParticleDialog(QWidget* parent = nullptr) : ParticleDialog(Kind::Nucleus, parent) {}
};

}  // namespace orbivis
