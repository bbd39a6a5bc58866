/*
 * Tests the viewer's main menu and the placement of its child views. allVisibleLayout is a pure
 * function of screen width and free height and is checked with fixed numbers. The other tests
 * start the whole viewer, drive it through named QActions and QMenus, and then read frame
 * geometry, window states, hint texts and the redraw-request flags in the shared ProgramState. A
 * last group checks how help files are found by their old names.
 */
#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/WindowLayout.h"
#include "orbivis/windows/AboutBox.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/HelpViewer.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace orbivis;
using testsupport::find;

namespace {

// At width 640 and height 330, the top three views are 208 wide with 5-pixel gaps at x = 0, 213
// and 426, and 215 high. The bottom row starts at 215 + 5 = 220 and fills the remaining 110. The
// spherical view sits 10 pixels right of the 256-wide radial view, at 266.
TEST(AllVisibleLayout, PlacesTheSixViewsOnA640PixelScreen) {
    const AllVisibleLayout layout = allVisibleLayout(640, 330);
    EXPECT_EQ(layout.dotIntensity, QRect(0, 0, 208, 215));
    EXPECT_EQ(layout.threeD, QRect(426, 0, 208, 215));
    EXPECT_EQ(layout.colored, QRect(213, 0, 208, 215));
    EXPECT_EQ(layout.radial, QRect(0, 220, 256, 110));
    EXPECT_EQ(layout.spherical, QRect(266, 220, 110, 110));
    EXPECT_EQ(layout.formula, QPoint(426, 220));
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void TearDown() override {
        // Closes a help viewer owned by the form as well as the shared one, so no help window
        // outlives the test.
        if (auto* viewer = form->findChild<platform::HelpViewer*>())
            viewer->close();
        platform::helpViewer().close();
        delete form;
    }
    platform::MdiForm* view(const char* name) { return find<platform::MdiForm>(form, name); }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(MainMenuTest, AllVisibleArrangesTheViewsAndRequestsThreeRedraws) {
    ProgramState& s = state();
    // The three flags are cleared first, so the 1s read afterwards can only come from the menu
    // item.
    s.NeuFormel = s.NeuRadial = s.NeuKugel = 0;
    find<QAction>(form, "NormalEinstellung1")->trigger();
    // The expected layout uses the real screen width and the free height in the state, the same
    // inputs the menu item has.
    const AllVisibleLayout layout = allVisibleLayout(platform::screenWidth(), s.FreieHoehe);
    EXPECT_EQ(view("Form1")->frame()->geometry(), layout.dotIntensity);
    EXPECT_EQ(view("Form2")->frame()->geometry(), layout.threeD);
    EXPECT_EQ(view("Form3")->frame()->geometry(), layout.colored);
    EXPECT_EQ(view("Form5")->frame()->geometry(), layout.radial);
    EXPECT_EQ(view("Form6")->frame()->geometry(), layout.spherical);
    EXPECT_EQ(view("Form4")->frame()->pos(), layout.formula);
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"})
        EXPECT_EQ(view(name)->windowState(), platform::WindowState::Normal) << name;
    EXPECT_EQ(s.NeuFormel, 1);
    EXPECT_EQ(s.NeuRadial, 1);
    EXPECT_EQ(s.NeuKugel, 1);
}

TEST_F(MainMenuTest, MinimizeAllMinimisesEveryViewAndKeepsTheArrangingItems) {
    find<QAction>(form, "WindowMinimizeItem")->trigger();
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"})
        EXPECT_EQ(view(name)->windowState(), platform::WindowState::Minimized) << name;
    for (const char* item : {"WindowCascadeItem", "WindowTileItem", "WindowMinimizeItem"})
        EXPECT_TRUE(find<QAction>(form, item)->isEnabled()) << item;
    // The arrange item stays hidden, while cascade, tile and minimise remain usable with every
    // view minimised.
    EXPECT_FALSE(find<QAction>(form, "WindowArrangeItem")->isVisible());
}

TEST_F(MainMenuTest, HiddenHelpItemsStillAnswerTheirKeys) {
    EXPECT_FALSE(find<QAction>(form, "Programmbedienung1")->isVisible());
    EXPECT_FALSE(find<QAction>(form, "Quantenmechanik1")->isVisible());
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(platform::helpViewer().currentFile(), "Orbivis.HLP");
    EXPECT_TRUE(platform::helpViewer().isVisible());
    EXPECT_TRUE(platform::helpViewer().toPlainText().contains("principal quantum number"));
    // The help viewer took activation after F1, so the main window must be active again before
    // Ctrl+F1 can reach it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(platform::helpViewer().currentFile(), "KOMPENDA.HLP");
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(MainMenuTest, MenuItemsShowTheirHintsInTheHintLine) {
    auto* window = find<QMenu>(form, "Window1");
    // Emitting hovered directly stands for the mouse resting on the item; the hint line Label7
    // then shows that item's text.
    emit window->hovered(find<QAction>(form, "WindowCascadeItem"));
    EXPECT_EQ(form->Label7->caption(), "Fenster überlappend anordnen");
    emit window->hovered(find<QAction>(form, "WindowMinimizeItem"));
    EXPECT_EQ(form->Label7->caption(), "Alle Fenster verkleinern");
}

TEST_F(MainMenuTest, TheAboutBoxOpensModallyAndClosesWithOk) {
    // A zero-delay timer fires only once the modal loop started by trigger runs, so it can inspect
    // and close the open box. trigger returns after Return on OK has closed it.
    QTimer::singleShot(0, form, [this] {
        auto* box = form->AboutBox;
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowTitle(), "Informations");
        find<QWidget>(box, "OKButton")->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    });
    find<QAction>(form, "HelpAboutItem")->trigger();
    EXPECT_FALSE(form->AboutBox->isVisible());
    EXPECT_EQ(form->AboutBox->size(), QSize(305, 250));
}

TEST_F(MainMenuTest, TheWindowMenuListsTheChildWindows) {
    auto* window = find<QMenu>(form, "Window1");
    // aboutToShow is emitted so the menu rebuilds its list of child windows before its actions are
    // read.
    emit window->aboutToShow();
    QStringList captions;
    for (QAction* item : window->actions())
        if (item->text().contains("Radial Function") || item->text().contains("Dot Intensity"))
            captions << item->text();
    EXPECT_EQ(captions.size(), 2);
}

TEST(HelpFiles, EachProgramNamesItsHelpFileByItsOldName) {
    EXPECT_FALSE(platform::helpResource("Orbivis.HLP").isEmpty());
    EXPECT_FALSE(platform::helpResource("Streuwerk.HLP").isEmpty());
    EXPECT_FALSE(platform::helpResource("kompenda.hlp").isEmpty());
    EXPECT_TRUE(platform::helpResource("nothing.hlp").isEmpty());
    testsupport::RecordingNotifier notifier;
    platform::HelpViewer viewer;
    // An unknown file gives no content, and showContents reports exactly one error through the
    // notifier instead of opening an empty viewer.
    EXPECT_FALSE(viewer.showContents("nothing.hlp"));
    EXPECT_EQ(notifier.errors.size(), 1);
}

}  // namespace

namespace {

TEST_F(MainMenuTest, OpeningAnyViewFromItsIconRequestsItsRedraw) {
    struct Case {
        const char* name;
        // Pointer to the request flag in ProgramState that restoring this view must set.
        uint8_t ProgramState::*request;
    };
    const Case cases[] = {{"Form2", &ProgramState::Neu3D},
                          {"Form3", &ProgramState::NeuFarbig},
                          {"Form5", &ProgramState::NeuRadial},
                          {"Form6", &ProgramState::NeuKugel}};
    for (const Case& c : cases) {
        ASSERT_EQ(view(c.name)->windowState(), platform::WindowState::Minimized) << c.name;
        state().*c.request = 0;
        view(c.name)->setWindowState(platform::WindowState::Normal);
        // Lets the restore's events run, since the flag is set in reaction to the state change
        // rather than by setWindowState itself.
        QCoreApplication::processEvents();
        EXPECT_EQ(state().*c.request, 1) << c.name;
    }
}

}  // namespace
