// What a screen reader finds in the viewer: every control a person operates
// has a name that says what it is.

#include "common/AccessibleTree.h"
#include "common/TestSupport.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/RadioGroup.h"
#include "platform/SpinButton.h"

#include <QApplication>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testsupport::find;

class ViewerAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        form = orbivis::StartOrbivis();
        QApplication::processEvents();
    }
    void TearDown() override { delete form; }

    testsupport::RecordingNotifier notifier;
    orbivis::ViewerMainWindow* form = nullptr;
};

TEST_F(ViewerAccessibility, EveryControlOfTheMainWindowHasAName) {
    const QStringList unnamed = testsupport::unnamedControls(form);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_F(ViewerAccessibility, EveryControlOfEachDialogHasAName) {
    int dialogs = 0;
    const QStringList unnamed = testsupport::unnamedControlsOfDialogs(form, dialogs);
    EXPECT_GE(dialogs, 3);  // both particle dialogs and the About box
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_F(ViewerAccessibility, TheMainControlsSayWhatTheirValueIs) {
    struct Expected {
        const char* objectName;
        const char* name;
    };
    const Expected table[] = {
        {"Edit1", "Principal quantum number n"},
        {"Edit2", "Orbital quantum number l"},
        {"Edit3", "Magnetic quantum number m"},
        {"Edit4", "Size of the coordinate systems in length units"},
        {"ScrollBar1", "Size of the coordinate systems"},
        {"CheckBox1", "Automatic size"},
        {"Button1", "Redraw all windows"},
    };
    for (const Expected& e : table) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(find<QWidget>(form, e.objectName));
        ASSERT_NE(control, nullptr) << e.objectName;
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(e.name)) << e.objectName;
    }
    // The spin buttons' halves name the value they step.
    auto* spin = find<platform::SpinButton>(form, "SpinButton2");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spin->upButton())->text(QAccessible::Name), "Increase l");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spin->downButton())->text(QAccessible::Name), "Decrease l");
    // The superscripts that the captions show as separate small "2"s are in
    // the radial choices' names; the captions themselves stay.
    auto* radial = find<platform::RadioGroup>(form, "RadioGroup1");
    const QStringList expectedItems = {"R", "R squared", "r squared R squared"};
    for (int item = 0; item < radial->count(); ++item) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(radial->button(item))->text(QAccessible::Name),
                  expectedItems[item]);
    }
    EXPECT_EQ(radial->button(1)->text(), "R");
}

}  // namespace
