/*
 * The animation tool panel builds its controls in the constructor and routes each control's signal
 * to a handler. The handlers write to the shared ScatteringState from scatteringState(): the start
 * button sets AnimationRunning and the spin button steps set ActivityLevel. The two animation
 * windows are reached only through the setupWindow and screenWindow callbacks, and each use checks
 * for an unset callback or a null window. After a state change, announceToPictures tells both
 * windows that their picture changed. A new scintillation choice instead resizes both windows,
 * which redraws them. flashesRemain lets the tick code read the radio group.
 */
#include "streuwerk/windows/AnimationPanel.h"

#include "platform/Appearance.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScreenReader.h"
#include "platform/SpinButton.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/ScintillationScreen.h"

#include <QPushButton>

namespace streuwerk {

AnimationPanel::AnimationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(kHeight);

    Label4 = new platform::Label(QStringLiteral("Activity of Source:"), this, QStringLiteral("Label4"));
    Label4->move(8, 6);
    Label4->setAutoSize(true);
    Edit4 = new platform::Edit(this, QStringLiteral("Edit4"));
    Edit4->setReadOnly(true);
    // The shown text doubles as the activity state: the spin handlers compare it with these exact
    // strings, so any change of wording must be made in all of them together.
    Edit4->assignText(QStringLiteral("relativly weak"));
    platform::place(Edit4, 8, 26, 130, 22);
    SpinButton1 = new platform::SpinButton(this, QStringLiteral("SpinButton1"));
    platform::place(SpinButton1, 140, 24, 18, 26);
    platform::nameForScreenReader(Edit4, QStringLiteral("Activity of the source"),
                                  QStringLiteral("relatively weak, average or high"));
    platform::nameSpinButtonFor(SpinButton1, QStringLiteral("activity"));
    SpinButton1->stepWithArrowKeysOf(Edit4);
    connect(SpinButton1, &platform::SpinButton::downClicked, this, [this] { SpinButton1DownClick(); });
    connect(SpinButton1, &platform::SpinButton::upClicked, this, [this] { SpinButton1UpClick(); });

    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Szintillations"),
                                           {QStringLiteral("disappear"), QStringLiteral("remain")}, this,
                                           QStringLiteral("RadioGroup1"));
    // Index 1 is "remain", the choice flashesRemain tests for, so flashes stay on the screen until
    // the user picks "disappear".
    RadioGroup1->setItemIndex(1);
    platform::place(RadioGroup1, 172, 2, 120, 52);
    connect(RadioGroup1, &platform::RadioGroup::clickedOrAssigned, this, [this] { RadioGroup1Click(); });

    BitBtn6 = new QPushButton(QStringLiteral("Start"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    platform::place(BitBtn6, 304, 14, 80, 28);
    platform::describeForScreenReader(BitBtn6, QStringLiteral("starts or stops the animation"));
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });

    Label2 = new platform::Label(QStringLiteral("Scattering characteristic is modified for demonstration purposes!"),
                                 this, QStringLiteral("Label2"));
    platform::Font notice;
    notice.color = platform::clRed;
    platform::applyFont(Label2, notice);
    Label2->move(400, 20);
    Label2->setAutoSize(true);
}

void AnimationPanel::BitBtn6Click() {
    ScatteringState& s = scatteringState();
    // The caption is the only run/stop toggle here, so it must read exactly "Start" when the
    // animation is stopped.
    if (BitBtn6->text() == QStringLiteral("Start")) {
        BitBtn6->setText(QStringLiteral("Stop"));
        // With no set-up window open, only the flag changes; otherwise the tracks start with a
        // solid red pen.
        if (AnimationWindow* setup = setupWindow ? setupWindow() : nullptr) {
            setup->Image1.pen.color = platform::clRed;
            setup->Image1.pen.style = platform::PenStyle::Solid;
        }
        s.AnimationRunning = true;
    } else {
        // A track on the picture stays until the animation runs again.
        s.AnimationRunning = false;
        BitBtn6->setText(QStringLiteral("Start"));
    }
    // Both windows' descriptions include whether the animation runs, so they are told on start and
    // on stop.
    announceToPictures();
}

void AnimationPanel::SpinButton1DownClick() {
    ScatteringState& s = scatteringState();
    // Both steps are tried in turn, so one click moves one step.
    if (Edit4->text() == QStringLiteral("average")) {
        Edit4->assignText(QStringLiteral("relativly weak"));
        s.ActivityLevel = 6;
    }
    // Order matters: from "relativly high" the first test fails, this one sets "average", and the
    // click ends there. In the reverse order, "relativly high" would drop to "average" and then on
    // to "relativly weak" in one click. At "relativly weak" neither test matches, so the click
    // only re-announces.
    if (Edit4->text() == QStringLiteral("relativly high")) {
        Edit4->assignText(QStringLiteral("average"));
        s.ActivityLevel = 3;
    }
    announceToPictures();
}

void AnimationPanel::SpinButton1UpClick() {
    ScatteringState& s = scatteringState();
    // "average" is tested before "relativly weak" for the same reason: weak becomes average in the
    // second test and does not go on to high. At "relativly high" nothing changes.
    if (Edit4->text() == QStringLiteral("average")) {
        Edit4->assignText(QStringLiteral("relativly high"));
        s.ActivityLevel = 1;
    }
    if (Edit4->text() == QStringLiteral("relativly weak")) {
        Edit4->assignText(QStringLiteral("average"));
        s.ActivityLevel = 3;
    }
    announceToPictures();
}

void AnimationPanel::RadioGroup1Click() {
    // The setup window's FormResize sets FlightTicks to zero, so changing this choice during a
    // flight drops the particle in flight along with its track.
    AnimationWindow* setup = setupWindow ? setupWindow() : nullptr;
    ScintillationScreen* screen = screenWindow ? screenWindow() : nullptr;
    if (setup)
        setup->Image1.pen.mode = platform::PenMode::Copy;
    if (screen) {
        screen->Image1.pen.mode = platform::PenMode::Copy;
        screen->FormResize();
    }
    if (setup)
        setup->FormResize();
}

// Index 0 is "disappear", index 1 "remain"; no other items exist.
bool AnimationPanel::flashesRemain() const { return RadioGroup1->itemIndex() == 1; }

// Either window may be missing outside the animation mode and is then skipped.
void AnimationPanel::announceToPictures() {
    if (AnimationWindow* setup = setupWindow ? setupWindow() : nullptr)
        setup->announcePictureChanged();
    if (ScintillationScreen* screen = screenWindow ? screenWindow() : nullptr)
        screen->announcePictureChanged();
}

}  // namespace streuwerk
