// The scattering program without a mouse: in each mode the Tab order
// follows the tool panel and never gets stuck in a child window, every menu
// item and child window is reached from the keyboard, and the activity's
// spin button answers the arrow keys.

#include "common/KeyboardWalk.h"
#include "common/TestSupport.h"
#include "platform/Edit.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QTest>
#include <QTimer>

namespace streuwerk {
namespace {

using testsupport::find;

class ScatteringKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        main = CreateStreuwerk();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override { delete main; }

    void enterMode(const char* item) {
        find<QAction>(main, item)->trigger();
        main->Timer1->stop();
        QApplication::processEvents();
    }

    testsupport::RecordingNotifier notifier;
    ScatteringMainWindow* main = nullptr;
};

TEST_F(ScatteringKeyboard, EachModeCanBeWorkedFromTheKeyboardAlone) {
    struct Mode {
        const char* item;
        QStringList panel;    // the Tab order from the panel's first control
        QStringList windows;  // the child windows Ctrl+F6 visits
        const char* focusAfterSwitch;
    };
    const Mode modes[] = {
        {"Berechnung",
         {"Edit1", "ScrollBar1", "Edit2", "ScrollBar2", "Edit3", "ScrollBar3", "Edit8", "ScrollBar9", "BitBtn3",
          "BitBtn4", "BitBtn5", "BitBtn1", "BitBtn2"},
         {"Berechnungwindow"},
         "Berechnungwindow"},
        {"Simulation", {"Edit6", "ScrollBar6", "CheckBox1", "SimulStartStop", "Neu"}, {"Form1", "Graph"}, nullptr},
        {"Trickfil1", {"Edit4", "RadioGroup1Item1", "BitBtn6"}, {"szintillation", "trickFilmwindow"}, nullptr},
    };
    for (const Mode& mode : modes) {
        enterMode(mode.item);
        SCOPED_TRACE(mode.item);
        // The focus is not lost with the panel that was hidden: the keys go on working.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        if (mode.focusAfterSwitch) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), mode.focusAfterSwitch);
        }

        const QStringList order = testsupport::tabOrderFrom(find<QWidget>(main, mode.panel.first().toLatin1()));
        ASSERT_GE(order.size(), mode.panel.size()) << order.join(' ').toStdString();
        EXPECT_EQ(order.mid(0, mode.panel.size()), mode.panel) << order.join(' ').toStdString();
        EXPECT_LE(order.size(), mode.panel.size() + 1)
            << "a child window kept the focus: " << order.join(' ').toStdString();

        const QStringList missed = testsupport::menuItemsOutOfKeyboardReach(main);
        EXPECT_TRUE(missed.isEmpty()) << missed.join('\n').toStdString();

        QStringList windows = testsupport::childWindowsByCtrlF6(main->findChild<QMdiArea*>());
        windows.sort();
        EXPECT_EQ(windows, mode.windows);
    }
}

TEST_F(ScatteringKeyboard, ArrowKeysInTheActivityFieldStepLikeItsSpinButton) {
    enterMode("Trickfil1");
    auto* activity = find<QWidget>(main, "Edit4");
    activity->setFocus();
    const QString before = find<platform::Edit>(main, "Edit4")->text();
    const int level = scatteringState().ActivityLevel;
    QTest::keyClick(activity, Qt::Key_Up);
    EXPECT_NE(scatteringState().ActivityLevel, level);
    EXPECT_NE(find<platform::Edit>(main, "Edit4")->text(), before);
    QTest::keyClick(activity, Qt::Key_Down);
    EXPECT_EQ(scatteringState().ActivityLevel, level);
    EXPECT_EQ(find<platform::Edit>(main, "Edit4")->text(), before);
}

}  // namespace
}  // namespace streuwerk
