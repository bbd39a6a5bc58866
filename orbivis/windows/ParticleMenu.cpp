// The viewer main window: the particle menu and the recomputation of the length unit and energy after a choice.

#include "orbivis/windows/ViewerMainWindow.h"

#include "orbivis/physics/Physics.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ParticleDialog.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/Label.h"

#include <QMenu>
#include <QMenuBar>

namespace orbivis {

// Builds a Particle menu with a Nucleus submenu (Proton, user defined) and an Orbit submenu
// (Electron, Muon, user defined). Every item is checkable, and Proton and Electron start checked.
void ViewerMainWindow::buildParticleMenu() {
    QMenu* teilchen = menuBar()->addMenu("&Particle");
    teilchen->setObjectName("Teilchen1");
    QMenu* kern = teilchen->addMenu("Nucleus...");
    kern->setObjectName("Kern1");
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
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // Qt flips a checkable action's mark before triggered fires. Flipping it back restores
            // the old mark so that the handler alone sets the marks; a cancelled user-defined
            // dialog therefore leaves the previous choice marked.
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

void ViewerMainWindow::recomputeParticles(bool userDefinedChoice) {
    ProgramState& s = state();
    // Only the proton-electron pair has its length unit labelled a0; every other pair uses r0.
    const bool bohrPair = Proton1->isChecked() && Elektron1->isChecked();
    // The reduced mass is computed first because the length unit depends on it and on both
    // charges.
    s.ReduzierteMasse = reducedMass(s.Bahnmasse, s.Kernmasse);
    s.Laengeneinheit = lengthUnit(s.ReduzierteMasse, s.Bahnladung, s.Kernladung);
    Edit6->assignText(lengthUnitText(bohrPair ? "a0 = " : "r0 = ", s.Laengeneinheit));
    Edit6->repaint();
    s.Einheit = bohrPair ? "a0" : "r0";
    setWindowTitle("Orbivis ->" + s.Kernname + " - " + s.Bahnname);
    const QString sizeHint = "Größe der Koordinatensysteme in " + s.Einheit;
    platform::setHint(Edit6, sizeHint);
    platform::setHint(Edit5, sizeHint, true);
    Edit5->assignText("Größe [" + s.Einheit + "]:");
    // After a user-defined choice, the energy label's suffix carries one trailing space fewer.
    setLabel9Energy("Energy:", userDefinedChoice ? "eV   " : "eV  ");
    Label9->repaint();
    // Button1Click runs last, after every state field above has been updated.
    Button1Click();
}

void ViewerMainWindow::chooseOrbitParticle(QAction* item, double mass, const QString& name) {
    // Marks only the chosen item among the three orbit items.
    for (QAction* orbitItem : {Elektron1, Myon1, Benutzerdefiniert1})
        orbitItem->setChecked(orbitItem == item);
    ProgramState& s = state();
    // Electron and muon both carry charge -1, so only the mass and the name differ.
    s.Bahnladung = -1.0;
    s.Bahnmasse = mass;
    s.Bahnname = name;
    recomputeParticles(false);
}

void ViewerMainWindow::Elektron1Click() { chooseOrbitParticle(Elektron1, Constants::Elektronenmasse, "Elektron"); }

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
    // On OK, the dialog has already written Bahnladung and Bahnmasse to the state. On Abort,
    // nothing changes, not even the marks.
    if (BtnBottomDlg->exec() != QDialog::Accepted)
        return;
    Benutzerdefiniert1->setChecked(true);
    Myon1->setChecked(false);
    Elektron1->setChecked(false);
    state().Bahnname = "User Def.";
    recomputeParticles(true);
}

void ViewerMainWindow::Benutzerdefiniert2Click() {
    // On OK, the dialog has already written Kernladung and Kernmasse to the state. On Abort, both
    // the marks and the state stay as they were.
    if (KernteilchenDlg->exec() != QDialog::Accepted)
        return;
    Benutzerdefiniert2->setChecked(true);
    Proton1->setChecked(false);
    state().Kernname = "User Def.";
    recomputeParticles(true);
}

}  // namespace orbivis
