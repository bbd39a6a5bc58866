/*
 * Builds the animation tool bar as a raised panel of fixed height with absolutely placed children:
 * a read-only activity field with a spin button beside it, the two-item scintillation radio group,
 * the start button and a red notice. The owner reads and wires these controls through the public
 * member pointers.
 */
#include "streuwerk/AnimationPanel.h"

#include "platform/Appearance.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/SpinButton.h"

#include <QPushButton>

namespace streuwerk {

TAnimationPanel::TAnimationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // The fixed height keeps the main window's vertical layout from stretching the panel.
    setFixedHeight(kHeight);

    Label4 = new platform::Label(QStringLiteral("Activity of Source:"), this, QStringLiteral("Label4"));
    Label4->move(8, 6);
    Label4->setAutoSize(true);
    Edit4 = new platform::Edit(this, QStringLiteral("Edit4"));
    Edit4->setReadOnly(true);
    Edit4->setText(QStringLiteral("relativly weak"));
    platform::place(Edit4, 8, 26, 130, 22);
    SpinButton1 = new platform::SpinButton(this, QStringLiteral("SpinButton1"));
    platform::place(SpinButton1, 140, 24, 18, 26);

    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Szintillations"),
                                           {QStringLiteral("disappear"), QStringLiteral("remain")}, this,
                                           QStringLiteral("RadioGroup1"));
    // Starts on "remain". Going from no choice to index 1 already emits clickedOrAssigned, before
    // anything has been connected to it.
    RadioGroup1->setItemIndex(1);
    platform::place(RadioGroup1, 172, 2, 120, 52);

    BitBtn6 = new QPushButton(QStringLiteral("Start"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    platform::place(BitBtn6, 304, 14, 80, 28);

    Label2 = new platform::Label(QStringLiteral("Scattering characteristic is modified for demonstration purposes!"),
                                 this, QStringLiteral("Label2"));
    platform::Font notice;
    notice.color = platform::clRed;
    platform::applyFont(Label2, notice);
    Label2->move(400, 20);
    Label2->setAutoSize(true);
}

}  // namespace streuwerk
