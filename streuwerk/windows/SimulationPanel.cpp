/*
 * Builds the raised tool panel of the counting simulation at fixed pixel positions: a group box
 * with two particle labels, a read-only charge readout with its horizontal scroll bar, the
 * unknown-charge check box, and the Start and erase buttons. The constructor connects no signals.
 * Every control is a public member, so other code wires and reads them directly. Screen-reader
 * names and descriptions are set last, once every control exists.
 */
#include "streuwerk/windows/SimulationPanel.h"

#include "platform/Appearance.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/ScreenReader.h"
#include "platform/ScrollBar.h"

#include <QGroupBox>
#include <QPushButton>

namespace streuwerk {

SimulationPanel::SimulationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // The height is pinned to the class constant, so code that reads kHeight gets the height the
    // panel really takes.
    setFixedHeight(kHeight);

    GroupBox2 = new QGroupBox(QStringLiteral("Alpha-Particle"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    platform::place(GroupBox2, 4, 2, 180, 66);
    // Both labels take their size from their text through setAutoSize, so longer texts set later
    // are not cut off.
    Label5 = new platform::Label(QStringLiteral("Impact param.: random"), GroupBox2, QStringLiteral("Label5"));
    Label5->move(8, 20);
    Label5->setAutoSize(true);
    Label6 = new platform::Label(QStringLiteral("Energy: 4.0MeV"), GroupBox2, QStringLiteral("Label6"));
    Label6->move(8, 40);
    Label6->setAutoSize(true);
    platform::setHint(Label6, QStringLiteral("Energie der Alpha-Teilchen"), true);

    Edit6 = new platform::Edit(this, QStringLiteral("Edit6"));
    Edit6->setReadOnly(true);
    Edit6->assignText(QStringLiteral("Charge of Nucleus:79"));
    platform::place(Edit6, 196, 10, 170, 22);
    ScrollBar6 = new platform::ScrollBar(Qt::Horizontal, this, QStringLiteral("ScrollBar6"));
    // The range is assigned before the position, so that 79 is set inside the final range 39..100
    // and matches the 79 already written in Edit6.
    ScrollBar6->assignRange(39, 100);
    ScrollBar6->setLargeChange(20);
    ScrollBar6->setPosition(79);
    platform::place(ScrollBar6, 196, 40, 170, 16);

    CheckBox1 = new platform::CheckBox(QStringLiteral("unknown charge of nucleus"), this, QStringLiteral("CheckBox1"));
    platform::place(CheckBox1, 380, 24, 200, 20);

    SimulStartStop = new QPushButton(QStringLiteral("Start"), this);
    SimulStartStop->setObjectName(QStringLiteral("SimulStartStop"));
    platform::place(SimulStartStop, 596, 10, 80, 26);
    Neu = new QPushButton(QStringLiteral("erase"), this);
    Neu->setObjectName(QStringLiteral("Neu"));
    platform::place(Neu, 596, 40, 80, 26);

    // The readout and the scroll bar share one accessible name. The scroll bar's second text
    // states its range, 39 to 100, as assigned above.
    platform::nameForScreenReader(Edit6, QStringLiteral("Charge number of the nucleus"));
    platform::nameForScreenReader(ScrollBar6, QStringLiteral("Charge number of the nucleus"),
                                  QStringLiteral("39 to 100"));
    platform::describeForScreenReader(SimulStartStop, QStringLiteral("starts or stops the counting simulation"));
    platform::describeForScreenReader(Neu, QStringLiteral("erases the counted hits"));
}

}  // namespace streuwerk
