// What a screen reader finds in the scattering program: in each of the three
// modes every control a person operates has a name that says what it is,
// and every picture has words.

#include "common/AccessibleTree.h"
#include "common/TestSupport.h"
#include "platform/MdiForm.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

using testsupport::find;

class ScatteringAccessibility : public ::testing::Test {
protected:
    // Each test builds a fresh main window and lets pending events run, so its child windows and
    // controls exist before they are looked up.
    void SetUp() override {
        main = streuwerk::CreateStreuwerk();
        QApplication::processEvents();
    }
    void TearDown() override { delete main; }

    // A mode is entered by triggering its menu action by object name. Events are then processed so
    // the new mode's windows appear.
    void enterMode(const char* item) {
        find<QAction>(main, item)->trigger();
        QApplication::processEvents();
    }
    QString nameOf(const char* objectName) {
        return QAccessible::queryAccessibleInterface(find<QWidget>(main, objectName))->text(QAccessible::Name);
    }

    testsupport::RecordingNotifier notifier;
    streuwerk::ScatteringMainWindow* main = nullptr;
};

TEST_F(ScatteringAccessibility, EveryControlHasANameInEachMode) {
    // The first mode is visited again at the end, to check that returning to it still gives named
    // controls.
    for (const char* mode : {"Trickfil1", "Berechnung", "Simulation", "Trickfil1"}) {
        enterMode(mode);
        const QStringList unnamed = testsupport::unnamedControls(main);
        EXPECT_TRUE(unnamed.isEmpty()) << mode << ":\n" << unnamed.join('\n').toStdString();
    }
}

TEST_F(ScatteringAccessibility, EveryPictureHasWordsInEachMode) {
    const struct {
        const char* mode;
        int pictures;
    } modes[] = {{"Trickfil1", 2}, {"Berechnung", 1}, {"Simulation", 2}, {"Trickfil1", 2}};
    for (const auto& m : modes) {
        enterMode(m.mode);
        // The previous mode's windows are only scheduled for deletion. Flushing the deferred
        // deletes first keeps them from being counted among the MDI forms.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last mode's windows
        const QList<platform::MdiForm*> forms = main->findChildren<platform::MdiForm*>();
        EXPECT_EQ(forms.size(), m.pictures) << m.mode;
        for (platform::MdiForm* form : forms) {
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form);
            ASSERT_NE(picture, nullptr) << form->objectName().toStdString();
            EXPECT_EQ(picture->role(), QAccessible::Graphic) << form->objectName().toStdString();
            EXPECT_FALSE(picture->text(QAccessible::Description).trimmed().isEmpty())
                << m.mode << ": " << form->objectName().toStdString() << " has no words";
        }
    }
}

TEST_F(ScatteringAccessibility, EveryControlOfEachDialogHasAName) {
    int dialogs = 0;
    const QStringList unnamed = testsupport::unnamedControlsOfDialogs(main, dialogs);
    // The lower bound keeps the check from passing trivially when too few dialogs are reached.
    EXPECT_GE(dialogs, 4);  // comparison, solution, memory confirmation, About
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_F(ScatteringAccessibility, TheTrajectoryPanelSaysWhichValueEachControlHolds) {
    enterMode("Berechnung");
    struct Expected {
        const char* objectName;
        const char* name;
    };
    const Expected table[] = {
        {"Edit1", "Impact parameter in fm"},
        {"ScrollBar1", "Impact parameter"},
        {"Edit2", "Energy of the alpha particle in MeV"},
        {"ScrollBar2", "Energy of the alpha particle"},
        {"ScrollBar3", "Radius of the circle"},
        {"ScrollBar9", "Charge number of the nucleus"},
        {"BitBtn3", "Single trajectory"},
        {"BitBtn4", "Family of trajectories"},
        {"BitBtn1", "Zoom in"},
        {"BitBtn2", "Zoom out"},
    };
    // Each accessible name must match exactly, so renaming either a label or an object name makes
    // this fail.
    for (const Expected& e : table)
        EXPECT_EQ(nameOf(e.objectName), QString::fromUtf8(e.name)) << e.objectName;
}

}  // namespace
