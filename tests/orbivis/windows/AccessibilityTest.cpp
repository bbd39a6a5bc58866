// What a screen reader finds in the viewer: every control a person operates
// has a name that says what it is.

#include "common/AccessibleTree.h"
#include "common/TestSupport.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/RadioGroup.h"
#include "platform/SpinButton.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>

#include <gtest/gtest.h>

namespace {

using testsupport::find;

// Starts the viewer and handles the events queued while starting, before any accessible name is
// read.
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
    // Each entry describes one control without a name; they are joined one per line in the failure
    // message.
    const QStringList unnamed = testsupport::unnamedControls(form);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_F(ViewerAccessibility, EveryControlOfEachDialogHasAName) {
    // dialogs is an out parameter that receives how many dialogs were inspected.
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
        // The accessible Name is checked, not the caption shown on screen.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(find<QWidget>(form, e.objectName));
        ASSERT_NE(control, nullptr) << e.objectName;
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(e.name)) << e.objectName;
    }
    // The spin buttons' halves name the value they step.
    auto* spin = find<platform::SpinButton>(form, "SpinButton2");
    // SpinButton2 steps l, so its two halves are named after l.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spin->upButton())->text(QAccessible::Name), "Increase l");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spin->downButton())->text(QAccessible::Name), "Decrease l");
    // The superscripts that the captions show as separate small "2"s are in
    // the radial choices' names; the captions themselves stay.
    auto* radial = find<platform::RadioGroup>(form, "RadioGroup1");
    const QStringList expectedItems = {"R", "R squared", "r squared R squared"};
    // Item k's accessible name is expected to be entry k of the list.
    for (int item = 0; item < radial->count(); ++item) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(radial->button(item))->text(QAccessible::Name),
                  expectedItems[item]);
    }
    // The second item's caption stays "R" while its accessible name reads "R squared".
    EXPECT_EQ(radial->button(1)->text(), "R");
}

QString wordsOf(QWidget* picture) {
    // The picture's text is its accessible Description, not its Name.
    return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
}

// The six pictures say what they show, from the state they were drawn for,
// and follow a new state.
TEST_F(ViewerAccessibility, EveryPictureIsDescribedWithTheNumbersOfItsState) {
    const char* const views[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};
    // Each picture already has words before any state has been drawn.
    for (const char* name : views)
        EXPECT_FALSE(wordsOf(find<QWidget>(form, name)).isEmpty()) << name << " before any drawing";

    find<QAction>(form, "NormalEinstellung1")->trigger();
    auto enterState = [this](const char* n, const char* l, const char* m) {
        for (auto [field, value] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}})
            find<platform::Edit>(form, field)->assignText(QString::fromLatin1(value));
        // Focus moves to Edit4, away from the three quantum-number fields, before Button1 redraws
        // all windows.
        find<platform::Edit>(form, "Edit4")->setFocus();
        find<QPushButton>(form, "Button1")->click();
        // Handles the redraw's events so that the descriptions belong to the new state before they
        // are read.
        QApplication::processEvents();
    };
    enterState("3", "0", "0");
    // 3s: the nodal spheres at 1.5 (3 -+ sqrt 3) a0 in all three plane pictures.
    for (const char* plane : {"Form1", "Form2", "Form3"}) {
        const QString words = wordsOf(find<QWidget>(form, plane));
        EXPECT_TRUE(words.contains("the state 3s")) << plane << ": " << words.toStdString();
        EXPECT_TRUE(words.contains("r = 1.90")) << plane << ": " << words.toStdString();
    }
    // l = 0 is isotropic, so the spherical diagram in Form6 is described as a circle.
    EXPECT_TRUE(wordsOf(find<QWidget>(form, "Form6")).contains("circle"));
    // Form4 carries the formula text, which starts with the state's header.
    EXPECT_TRUE(wordsOf(find<QWidget>(form, "Form4")).startsWith("psi 3,0,0 equals"));

    enterState("2", "1", "1");
    // For (1, 1) the square has a single peak at 90 degrees and, since m is not 0, it is zero
    // along the z axis.
    const QString spherical = wordsOf(find<QWidget>(form, "Form6"));
    EXPECT_TRUE(spherical.contains("|Y(1,1)|^2")) << spherical.toStdString();
    EXPECT_TRUE(spherical.contains("Largest at theta = 90.0 degrees")) << spherical.toStdString();
    EXPECT_TRUE(spherical.contains("Zero along the z axis")) << spherical.toStdString();
    // The plane pictures now name the new state together with its m.
    EXPECT_TRUE(wordsOf(find<QWidget>(form, "Form1")).contains("the state 2p, m = 1"));
    EXPECT_TRUE(wordsOf(find<QWidget>(form, "Form4")).startsWith("psi 2,1,1 equals"));
}

}  // namespace
