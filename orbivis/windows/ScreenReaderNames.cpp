// The viewer main window: what a screen reader says for each control of the
// top panel. The captions on the screen stay as they are.

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScreenReader.h"
#include "platform/ScrollBar.h"

#include <QPushButton>
#include <QRadioButton>

namespace orbivis {

using platform::nameForScreenReader;

// Each call gives a control an accessible name and, where a second text is given, a description.
// This needs the top panel's controls and labels to exist already, that is, to run after
// buildTopPanel.
void ViewerMainWindow::nameControlsForScreenReaders() {
    // The spoken range follows kLargestN, so it stays in step with the limit.
    const QString nRange = QStringLiteral("1 to %1").arg(kLargestN);
    nameForScreenReader(Edit1, QStringLiteral("Principal quantum number n"), nRange);
    nameForScreenReader(Edit2, QStringLiteral("Orbital quantum number l"), QStringLiteral("0 to n minus 1"));
    nameForScreenReader(Edit3, QStringLiteral("Magnetic quantum number m"), QStringLiteral("minus l to l"));
    platform::nameSpinButtonFor(SpinButton1, QStringLiteral("n"));
    platform::nameSpinButtonFor(SpinButton2, QStringLiteral("l"));
    platform::nameSpinButtonFor(SpinButton3, QStringLiteral("m"));
    // The labels "n:", "l:", "m:" name their fields.
    for (auto [label, field] : {std::pair{"Label3", Edit1}, std::pair{"Label4", Edit2}, std::pair{"Label5", Edit3}})
        if (auto* caption = Panel1->findChild<platform::Label*>(QString::fromLatin1(label)))
            caption->setBuddy(field);

    nameForScreenReader(RadioGroup1, QStringLiteral("Radial function shown"),
                        QStringLiteral("R, R squared or r squared R squared"));
    // The three names go in button order. The loop indexes this array up to the group's count, so
    // the group may hold at most three buttons.
    const QString radialItems[] = {QStringLiteral("R"), QStringLiteral("R squared"),
                                   QStringLiteral("r squared R squared")};
    for (int item = 0; item < RadioGroup1->count(); ++item)
        nameForScreenReader(RadioGroup1->button(item), radialItems[item]);
    // The small "2"s above the radial choices belong to the choices' names.
    nameForScreenReader(Edit7, QStringLiteral("Exponent 2 of R squared"));
    // The third choice has two exponents, so each gets its own name.
    nameForScreenReader(Edit8, QStringLiteral("Exponent 2 of r in r squared R squared"));
    nameForScreenReader(Edit9, QStringLiteral("Exponent 2 of R in r squared R squared"));

    // The description tells a screen-reader user that this field shows the unit of the size.
    nameForScreenReader(Edit5, QStringLiteral("Size caption"), QStringLiteral("the unit of the size field"));
    nameForScreenReader(Edit4, QStringLiteral("Size of the coordinate systems in length units"),
                        QStringLiteral("1 to %1").arg(kLargestSize));
    // The scroll bar and the size field share kLargestSize as their spoken range.
    nameForScreenReader(ScrollBar1, QStringLiteral("Size of the coordinate systems"),
                        QStringLiteral("left smaller, right larger, 1 to %1").arg(kLargestSize));
    nameForScreenReader(Edit6, QStringLiteral("Length unit"), QStringLiteral("the length unit in metres"));
    nameForScreenReader(CheckBox1, QStringLiteral("Automatic size"),
                        QStringLiteral("the size follows the quantum numbers"));
    // The description tells the user that Enter does the same as this button.
    nameForScreenReader(Button1, QStringLiteral("Redraw all windows"), QStringLiteral("also Enter"));
}

}  // namespace orbivis
