/*
 * Tests the dialogs for user-defined nucleus and orbit particles and the menu items that open
 * them. Each dialog holds a pending mass and charge, derived from its mass field, unit group,
 * scroll bar and charge spin button. These values reach the program state only when the dialog
 * closes with OK, after which the main window recomputes the length unit, energy and title. The
 * standalone tests call the dialogs' handlers directly. The menu tests answer the modal dialog
 * from a zero-delay timer.
 */
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ParticleDialog.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace orbivis;
using testsupport::find;

namespace {

// Types into the mass field and leaves it.
void enterMass(ParticleDialog& dialog, const QString& text) {
    // assignText alone leaves the text unvalidated, which the unit-change tests rely on;
    // Edit1Change is what checks and corrects it.
    dialog.Edit1->assignText(text);
    dialog.Edit1Change();
}

TEST(ParticleDialog, MassesFollowTheUnit) {
    // Unit 0 turns 511.00 into the electron mass and unit 1 turns 938.28 into the proton mass.
    // Both masses are about 1836 apart while the numbers are 1.836 apart, so units 0 and 1 differ
    // by 1000, as units 1 and 2 do.
    EXPECT_NEAR(particleMass(938.28, 1), 1.672649e-27, 1e-32);
    EXPECT_NEAR(particleMass(511.00, 0), 9.109473e-31, 1e-36);
    EXPECT_NEAR(particleMass(1, 2) / particleMass(1, 1), 1000.0, 1e-9);
}

// The pending values are the presets and do not follow the controls: the orbit scroll bar stands
// at 551 while its field reads "511.00".
TEST(ParticleDialog, StartsWithPendingValuesThatDoNotFollowItsText) {
    NucleusParticleDialog nucleus;
    OrbitParticleDialog orbit;
    EXPECT_EQ(nucleus.pendingCharge(), 1.0);
    EXPECT_EQ(nucleus.pendingMass(), Constants::Protonmasse);
    EXPECT_EQ(nucleus.Edit1->text(), "938.28");
    EXPECT_EQ(nucleus.ScrollBar1->position(), 938);
    EXPECT_EQ(nucleus.RadioGroup1->itemIndex(), 1);
    EXPECT_EQ(orbit.pendingCharge(), -1.0);
    EXPECT_EQ(orbit.pendingMass(), Constants::Elektronenmasse);
    EXPECT_EQ(orbit.Edit1->text(), "511.00");
    EXPECT_EQ(orbit.ScrollBar1->position(), 551);
    EXPECT_EQ(orbit.Edit2->text(), "-1");
    EXPECT_EQ(orbit.windowTitle(), "User Defined Orbit-Particle");
}

TEST(ParticleDialog, LeavingTheMassFieldValidatesIt) {
    struct Case {
        const char* typed;
        const char* nucleusShows;
        double nucleusValue;
        const char* orbitShows;
        double orbitValue;
    };
    // A comma is accepted as a decimal mark. The nucleus raises anything below 1 to 1.00, while
    // the orbit keeps 0.001, shown rounded as "0.00". Text that is not a number, empty, or
    // negative becomes 1.00 in both dialogs.
    const Case cases[] = {{"1,5", "1.50", 1.5, "1.50", 1.5}, {"0.001", "1.00", 1.0, "0.00", 0.001},
                          {"abc", "1.00", 1.0, "1.00", 1.0}, {"", "1.00", 1.0, "1.00", 1.0},
                          {"-4", "1.00", 1.0, "1.00", 1.0},  {"2000", "2000.00", 2000.0, "2000.00", 2000.0}};
    for (const Case& c : cases) {
        NucleusParticleDialog nucleus;
        OrbitParticleDialog orbit;
        enterMass(nucleus, c.typed);
        enterMass(orbit, c.typed);
        EXPECT_EQ(nucleus.Edit1->text(), c.nucleusShows) << c.typed;
        EXPECT_NEAR(nucleus.pendingMass(), particleMass(c.nucleusValue, 1), 1e-40) << c.typed;
        EXPECT_EQ(orbit.Edit1->text(), c.orbitShows) << c.typed;
        EXPECT_NEAR(orbit.pendingMass(), particleMass(c.orbitValue, 0), 1e-40) << c.typed;
    }
}

TEST(ParticleDialog, MassesTooSmallOrTooLargeAreCorrectedLikeNonPositiveOnes) {
    // 1e-300 keV/c² is a mass below the smallest double, 1e999 reads as
    // infinity: either would make the length unit or the energy unusable.
    for (const char* typed : {"1e-300", "1e-320", "1e999", "-1e999"}) {
        NucleusParticleDialog nucleus;
        OrbitParticleDialog orbit;
        enterMass(nucleus, typed);
        enterMass(orbit, typed);
        EXPECT_EQ(nucleus.Edit1->text(), "1.00") << typed;
        EXPECT_EQ(nucleus.pendingMass(), particleMass(1.0, 1)) << typed;
        EXPECT_EQ(orbit.Edit1->text(), "1.00") << typed;
        EXPECT_EQ(orbit.pendingMass(), particleMass(1.0, 0)) << typed;
    }
    // A unit change with such a text left unvalidated corrects it the same way.
    OrbitParticleDialog orbit;
    orbit.Edit1->assignText("1e999");
    // Unit button 2 of the orbit dialog, so the corrected 1.00 is scaled by that unit.
    orbit.RadioGroup1->button(2)->click();
    EXPECT_EQ(orbit.Edit1->text(), "1.00");
    EXPECT_EQ(orbit.pendingMass(), particleMass(1.0, 2));
}

TEST(ParticleDialog, AUnitChangeKeepsTheNumberAndScalesTheMass) {
    NucleusParticleDialog nucleus;
    // Switching the nucleus from unit 1 to 2 keeps "938.28" and multiplies the mass by 1000.
    nucleus.RadioGroup1->button(2)->click();
    EXPECT_EQ(nucleus.Edit1->text(), "938.28");
    EXPECT_NEAR(nucleus.pendingMass(), 1000 * particleMass(938.28, 1), 1e-35);

    OrbitParticleDialog orbit;
    orbit.Edit1->assignText("0");  // left there unvalidated
    // The zero left in the field is corrected to 1.00 when the unit changes, so the pending mass
    // stays positive.
    orbit.RadioGroup1->button(1)->click();
    EXPECT_GT(orbit.pendingMass(), 0.0);
    EXPECT_EQ(orbit.Edit1->text(), "1.00");
}

TEST(ParticleDialog, TheScrollBarWritesTheMassField) {
    OrbitParticleDialog orbit;
    // The scroll bar writes its position as a whole number, and the pending mass follows it in
    // unit 0.
    orbit.ScrollBar1->setPosition(105);
    EXPECT_EQ(orbit.Edit1->text(), "105");
    EXPECT_NEAR(orbit.pendingMass(), particleMass(105, 0), 1e-40);
}

TEST(ParticleDialog, ChargesNeverReachZero) {
    OrbitParticleDialog orbit;
    // The orbit charge stays negative: Up at -1 has no effect, Down goes to -2, and Up returns to
    // -1. The nucleus mirrors this at +1.
    orbit.SpinButton1UpClick();
    EXPECT_EQ(orbit.pendingCharge(), -1.0);
    orbit.SpinButton1DownClick();
    EXPECT_EQ(orbit.pendingCharge(), -2.0);
    EXPECT_EQ(orbit.Edit2->text(), "-2");
    orbit.SpinButton1UpClick();
    EXPECT_EQ(orbit.pendingCharge(), -1.0);

    NucleusParticleDialog nucleus;
    nucleus.SpinButton1DownClick();
    EXPECT_EQ(nucleus.pendingCharge(), 1.0);
    nucleus.SpinButton1UpClick();
    EXPECT_EQ(nucleus.pendingCharge(), 2.0);
    EXPECT_EQ(nucleus.Edit2->text(), "2");
}

class ParticleMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
    }
    void TearDown() override { delete form; }

    // Answers the next modal dialog with `prepare`, then OK or Abort.
    void answerDialog(ParticleDialog* dialog, std::function<void()> prepare, bool ok) {
        // The zero-delay timer with the dialog as context fires once the dialog's modal loop runs.
        // prepare changes the open dialog first, then OK or Cancel closes it.
        QTimer::singleShot(0, dialog, [=] {
            if (prepare)
                prepare();
            (ok ? dialog->OKBtn : dialog->CancelBtn)->click();
        });
    }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(ParticleMenuTest, OkAppliesThePendingValuesAndRecomputes) {
    // OK on the untouched nucleus dialog applies the preset charge and mass, yet the title, check
    // marks and unit switch to the user-defined case.
    answerDialog(form->KernteilchenDlg, nullptr, true);
    find<QAction>(form, "Benutzerdefiniert2")->trigger();
    EXPECT_EQ(state().Kernladung, 1.0);
    EXPECT_EQ(state().Kernmasse, Constants::Protonmasse);
    EXPECT_EQ(form->windowTitle(), "Orbivis ->User Def. - Elektron");
    EXPECT_EQ(state().Einheit, "r0");
    EXPECT_TRUE(form->Benutzerdefiniert2->isChecked());
    EXPECT_FALSE(form->Proton1->isChecked());
    EXPECT_EQ(form->Label9->caption(), "Energy:-13.60eV   ");
    // The reduced length unit with r0 equals the a0 figure the German-locale test sees for a
    // proton.
    EXPECT_TRUE(form->Edit6->text().startsWith("r0 = 5.2947E-11"));
}

TEST_F(ParticleMenuTest, AbortChangesNothingButTheDialogKeepsItsFields) {
    auto* dialog = form->KernteilchenDlg;
    answerDialog(
        dialog, [dialog] { dialog->SpinButton1UpClick(); }, false);
    find<QAction>(form, "Benutzerdefiniert2")->trigger();
    EXPECT_EQ(state().Kernladung, 1.0);
    EXPECT_TRUE(form->Proton1->isChecked());
    EXPECT_FALSE(form->Benutzerdefiniert2->isChecked());
    EXPECT_EQ(form->windowTitle(), "Orbivis -> Proton - Elektron");
    EXPECT_EQ(dialog->Edit2->text(), "2");

    answerDialog(dialog, nullptr, true);
    find<QAction>(form, "Benutzerdefiniert2")->trigger();
    // The pending charge of 2 survived the abort, so OK without further changes applies it.
    EXPECT_EQ(state().Kernladung, 2.0);
    // Half the length unit, four times the energy.
    EXPECT_EQ(form->Label9->caption(), "Energy:-54.39eV   ");
}

TEST_F(ParticleMenuTest, OkAppliesTheMassTheFieldShowsWhileTheFocusIsStillInIt) {
    // Typed, then OK by a click and by Enter without leaving the field.
    for (const bool byEnter : {false, true}) {
        auto* dialog = form->BtnBottomDlg;
        // The field keeps the focus, so Edit1Change never runs on leaving. OK, whether by a click
        // or by Enter, must still take the typed text.
        QTimer::singleShot(0, dialog, [dialog, byEnter] {
            QApplication::setActiveWindow(dialog);
            dialog->Edit1->setFocus();
            dialog->Edit1->selectAll();
            QTest::keyClicks(dialog->Edit1, byEnter ? "207" : "105.66");
            EXPECT_TRUE(dialog->Edit1->hasFocus());
            if (byEnter)
                QTest::keyClick(dialog->Edit1, Qt::Key_Return);
            else
                dialog->OKBtn->click();
            if (dialog->isVisible())  // never leave the test waiting
                dialog->reject();
        });
        find<QAction>(form, "Benutzerdefiniert1")->trigger();
        // Exact equality: the applied mass must be what particleMass gives for the typed number in
        // unit 0.
        EXPECT_EQ(state().Bahnmasse, particleMass(byEnter ? 207.0 : 105.66, 0)) << byEnter;
        EXPECT_TRUE(form->Benutzerdefiniert1->isChecked());
    }
}

TEST_F(ParticleMenuTest, AnImpossibleMassNeverReachesTheLengthUnitOrTheEnergy) {
    auto* dialog = form->BtnBottomDlg;
    answerDialog(
        dialog, [dialog] { enterMass(*dialog, "1e-300"); }, true);
    find<QAction>(form, "Benutzerdefiniert1")->trigger();
    EXPECT_GT(state().Bahnmasse, 0.0);
    EXPECT_TRUE(std::isfinite(state().Laengeneinheit));
    EXPECT_FALSE(form->Edit6->text().contains("inf"));
    EXPECT_FALSE(form->Label9->caption().contains("nan"));
}

TEST_F(ParticleMenuTest, ProtonWithAUserDefinedOrbitParticleUsesR0) {
    auto* dialog = form->BtnBottomDlg;
    answerDialog(dialog, nullptr, true);
    find<QAction>(form, "Benutzerdefiniert1")->trigger();
    // Choosing the proton as nucleus keeps r0 and "User Def." in the title, because the orbit
    // particle is still user-defined.
    find<QAction>(form, "Proton1")->trigger();
    EXPECT_EQ(state().Einheit, "r0");
    EXPECT_TRUE(form->Edit6->text().startsWith("r0 = "));
    EXPECT_EQ(form->windowTitle(), "Orbivis ->Proton - User Def.");
    EXPECT_EQ(form->Label9->caption(), "Energy:-13.60eV  ");  // a preset was chosen last
}

}  // namespace
