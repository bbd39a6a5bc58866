// The viewer without a mouse: every control in a Tab order that follows the
// panel, the spin buttons by the arrow keys, every menu item, every child
// window and its states by the keys desktop users know.

#include "common/KeyboardWalk.h"
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace orbivis {
namespace {

using testsupport::find;

class ViewerKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override { delete form; }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(ViewerKeyboard, TabFollowsThePanelAndComesBackFromTheChildWindows) {
    const QStringList order = testsupport::tabOrderFrom(find<QWidget>(form, "Edit1"));
    const QStringList panel = {"Edit1", "Edit2",      "Edit3", "RadioGroup1Item1", "Edit5",
                               "Edit4", "ScrollBar1", "Edit6", "CheckBox1",        "Button1"};
    ASSERT_GE(order.size(), panel.size()) << order.join(' ').toStdString();
    EXPECT_EQ(order.mid(0, panel.size()), panel) << order.join(' ').toStdString();
    // At most one stop in the child windows, then back to n: no trap.
    EXPECT_LE(order.size(), panel.size() + 1) << order.join(' ').toStdString();
}

TEST_F(ViewerKeyboard, ArrowKeysInTheQuantumNumberFieldsStepLikeTheSpinButtons) {
    auto* n = find<platform::Edit>(form, "Edit1");
    auto* l = find<platform::Edit>(form, "Edit2");
    n->setFocus();
    QTest::keyClick(n, Qt::Key_Up);
    QTest::keyClick(n, Qt::Key_Up);
    EXPECT_EQ(n->text(), "3");
    EXPECT_EQ(state().n, 3);
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Up);
    EXPECT_EQ(state().l, 1);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Down);  // below 0: the spin button's own limit
    EXPECT_EQ(state().l, 0);
    EXPECT_EQ(l->text(), "0");
}

TEST_F(ViewerKeyboard, EveryMenuItemIsReachedFromTheKeyboard) {
    const QStringList missed = testsupport::menuItemsOutOfKeyboardReach(form);
    EXPECT_TRUE(missed.isEmpty()) << missed.join('\n').toStdString();
}

TEST_F(ViewerKeyboard, CtrlF6VisitsEveryViewAndTheStateKeysActOnTheActiveOne) {
    auto* area = form->findChild<QMdiArea*>();
    QStringList visited = testsupport::childWindowsByCtrlF6(area);
    visited.sort();
    EXPECT_EQ(visited, QStringList({"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}));

    auto* radial = find<platform::MdiForm>(form, "Form5");
    while (area->activeSubWindow() != radial->frame())
        QTest::keyClick(testsupport::focused(form), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(radial->windowState(), platform::WindowState::Minimized);
    QTest::keyClick(testsupport::focused(form), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(radial->windowState(), platform::WindowState::Normal);
    EXPECT_EQ(QApplication::focusWidget(), radial) << "an open picture takes the focus, so its words are read";
    QTest::keyClick(testsupport::focused(form), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(radial->windowState(), platform::WindowState::Maximized);
    EXPECT_EQ(state().MaxFenster, 5);
    QTest::keyClick(testsupport::focused(form), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(state().MaxFenster, 0);
    QTest::keyClick(testsupport::focused(form), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(radial->windowState(), platform::WindowState::Minimized);

    // The active picture in words, by its key.
    QTest::keyClick(testsupport::focused(form), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    auto* words = form->findChild<QDialog*>("PictureInWords");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->findChild<QPlainTextEdit*>()->toPlainText(), radial->describePicture());
    words->close();
}

// A click on a picture asks for its redraw; Space on the focused picture
// does the same.
TEST_F(ViewerKeyboard, SpaceOnAPictureDoesWhatAClickDoes) {
    auto* dots = find<platform::MdiForm>(form, "Form1");
    state().NeuPunktdichte = 0;
    QTest::mouseClick(dots, Qt::LeftButton);
    ASSERT_EQ(state().NeuPunktdichte, 1);
    state().NeuPunktdichte = 0;
    dots->setFocus();
    QTest::keyClick(dots, Qt::Key_Space);
    EXPECT_EQ(state().NeuPunktdichte, 1);
}

}  // namespace
}  // namespace orbivis
