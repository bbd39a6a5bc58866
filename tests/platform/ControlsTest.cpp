/*
 * Tests the platform controls' rules for when their signals fire. Each signal fires for a real
 * change of value, whether made by code or by the user, and does not fire when the same value is
 * assigned again. An Edit's change signal fires inside assignText itself, and nested assignments
 * work. Its exit signal waits until the focus reaches another control of the same window. The hint
 * helpers split "short|long" texts, and a HintTracker reports the hint of each widget the mouse
 * enters.
 */
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/SpinButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace platform;

TEST(Controls, EditRunsItsChangeHandlerOnlyForARealChangeBeforeSetTextReturns) {
    Edit edit(nullptr, "Edit1");
    QStringList seen;
    // The handler reads the text at the moment the signal fires. Seeing "12" right after the call
    // shows it ran inside assignText.
    QObject::connect(&edit, &Edit::changed, [&] { seen << edit.text(); });
    edit.assignText("12");
    ASSERT_EQ(seen, QStringList{"12"});  // ran inside setText
    edit.assignText("12");
    EXPECT_EQ(seen.size(), 1);
    QTest::keyClicks(&edit, "3");
    EXPECT_EQ(seen.last(), "123");
    EXPECT_EQ(seen.size(), 2);
}

TEST(Controls, EditChangeHandlerMayAssignTheFieldAgainNested) {
    Edit edit;
    int depth = 0, maxDepth = 0;
    // The handler cuts the text to two characters by assigning again. The nested call sees "12",
    // changes nothing more and returns, so the depth peaks at 2.
    QObject::connect(&edit, &Edit::changed, [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (edit.text().size() > 2)
            edit.assignText(edit.text().left(2));
        --depth;
    });
    edit.assignText("12x");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(maxDepth, 2);
}

TEST(Controls, EditExitHandlerRunsWhenTheFocusMovesToAnotherControlOfItsWindow) {
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* edit = new Edit(central, "Edit1");
    auto* other = new Edit(central, "Edit2");
    other->move(0, 40);
    auto* area = new QMdiArea(central);
    area->setGeometry(0, 80, 300, 200);
    window.setCentralWidget(central);
    auto* childField = new QLineEdit;
    area->addSubWindow(childField)->show();
    window.show();
    window.activateWindow();
    // The focus moves below are checked only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int exits = 0;
    QObject::connect(edit, &Edit::exited, [&] { ++exits; });

    // From one field to another of the window: one exit.
    edit->setFocus();
    other->setFocus();
    EXPECT_EQ(exits, 1);

    // Into a child window and back to the field itself: no exit.
    edit->setFocus();
    childField->setFocus();
    EXPECT_EQ(exits, 1);
    edit->setFocus();
    EXPECT_EQ(exits, 1);

    // Into a child window, then on to another control of the main window:
    // the exit follows then.
    childField->setFocus();
    other->setFocus();
    EXPECT_EQ(exits, 2);
}

TEST(Controls, ScrollBarClampsAndRunsItsHandlerOnlyOnARealChange) {
    ScrollBar bar(Qt::Horizontal, nullptr, "ScrollBar1");
    // With the range 1..400, 1200 clamps to 400 (a change), 500 clamps to 400 again (none), -7
    // clamps to 1 (a change) and 1 matches the current value (none). That gives {400, 1}.
    bar.assignRange(1, 400);
    bar.setPosition(3);
    QList<int> seen;
    QObject::connect(&bar, &ScrollBar::changed, [&] { seen << bar.position(); });
    bar.setPosition(1200);
    bar.setPosition(500);  // clamps to 400 again: no change
    bar.setPosition(-7);
    bar.setPosition(1);
    EXPECT_EQ(seen, (QList<int>{400, 1}));
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the user moves it
    EXPECT_EQ(seen.last(), 2);
}

TEST(Controls, CheckBoxRunsItsClickHandlerWhenCodeChangesTheState) {
    CheckBox box("automatic");
    // The box is already checked before the handler is connected. Assigning true again is no
    // change, while assigning false and the user's click each fire once.
    box.assignChecked(true);
    int clicks = 0;
    QObject::connect(&box, &CheckBox::clickedOrAssigned, [&] { ++clicks; });
    box.assignChecked(true);
    EXPECT_EQ(clicks, 0);
    box.assignChecked(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box.isChecked());
    box.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(box.isChecked());
}

TEST(Controls, RadioGroupKeepsItsItemIndex) {
    RadioGroup group("Radial", {"R", "R", "r  R"}, nullptr, "RadioGroup1");
    QList<int> seen;
    QObject::connect(&group, &RadioGroup::clickedOrAssigned, [&] { seen << group.itemIndex(); });
    // No item is chosen at first. Setting 1 twice fires once, and clicking button 2 fires once.
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    group.setItemIndex(1);
    group.button(2)->click();
    EXPECT_EQ(seen, (QList<int>{1, 2}));
    // A click on the item already chosen is no change.
    group.button(2)->click();
    EXPECT_EQ(seen, (QList<int>{1, 2}));
    group.button(0)->click();
    EXPECT_EQ(seen, (QList<int>{1, 2, 0}));
}

TEST(Controls, SpinButtonReportsUpAndDownClicks) {
    SpinButton spin(nullptr, "SpinButton1");
    spin.resize(16, 25);
    QStringList seen;
    QObject::connect(&spin, &SpinButton::upClicked, [&] { seen << "up"; });
    QObject::connect(&spin, &SpinButton::downClicked, [&] { seen << "down"; });
    spin.upButton()->click();
    spin.downButton()->click();
    EXPECT_EQ(seen, (QStringList{"up", "down"}));
    // Holding a button down repeats its clicks.
    EXPECT_TRUE(spin.upButton()->autoRepeat());
}

TEST(Hints, TheHintLineShowsTheLongPartOfTheNearestHint) {
    // longHint takes the part after "|", or the whole text when there is none. shortHint takes the
    // part before it.
    EXPECT_EQ(longHint("short|long"), "long");
    EXPECT_EQ(longHint("whole"), "whole");
    EXPECT_EQ(longHint("|caption"), "caption");
    EXPECT_EQ(shortHint("short|long"), "short");

    QWidget panel;
    setHint(&panel, "Panel hint");
    auto* inner = new QWidget(&panel);
    auto* plain = new QWidget(&panel);
    auto* bar = new QWidget(&panel);
    setHint(bar, "nach links verkleinern, nach rechts vergrößern");
    // With the third argument true, the short part becomes the pop-up text. Without it there is no
    // pop-up.
    setHint(inner, "n:|Hauptquantenzahl", true);
    EXPECT_EQ(inner->toolTip(), "n:");
    EXPECT_TRUE(bar->toolTip().isEmpty());  // no pop-up unless asked for

    QStringList shown;
    // The tracker reports the hint of each widget entered. A widget without one gives its parent's
    // hint, and leaving the panel gives an empty text.
    HintTracker tracker([&](const QString& hint) { shown << hint; });
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(bar, &enter);
    QApplication::sendEvent(inner, &enter);
    QApplication::sendEvent(plain, &enter);  // falls back to the panel's hint
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    EXPECT_EQ(shown,
              (QStringList{"nach links verkleinern, nach rechts vergrößern", "Hauptquantenzahl", "Panel hint", ""}));
}

TEST(Controls, LabelReportsCaptionChanges) {
    Label label("State:", nullptr, "Label1");
    QStringList seen;
    // captionChanged fires with the new text, and only when it differs from the old one.
    QObject::connect(&label, &Label::captionChanged, [&](const QString& c) { seen << c; });
    label.setCaption("State: ready");
    label.setCaption("State: ready");
    EXPECT_EQ(seen, QStringList{"State: ready"});
    EXPECT_EQ(label.caption(), "State: ready");
}
