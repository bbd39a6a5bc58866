/*
 * Drives the viewer's help keys and checks which page the shared help viewer shows. Each test
 * starts the viewer in SetUp, stops Timer1 and waits until the main window is active. It then
 * presses keys on the focused widget and reads the page's file name. TearDown closes the help
 * viewer before deleting the main window. A separate test checks that the About dialog's labels
 * and title name no person.
 */
#include "orbivis/AboutBox.h"
#include "orbivis/ViewerMainWindow.h"
#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/MdiForm.h"
#include "platform/PersonNames.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

// gtest picks up this PrintTo overload to print QString values, in quotes, in failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace orbivis;
using testsupport::find;

// Only the file name of the source path is kept, so directories are dropped and the fragment is
// never part of it: "kompenda.html#reduced" gives "kompenda.html".
QString shownPage() { return QFileInfo(platform::helpViewer().source().path()).fileName(); }

class HelpKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        activate(form);
    }
    void TearDown() override {
        platform::helpViewer().close();
        delete form;
    }
    static void activate(QWidget* window) {
        window->activateWindow();
        // A failed wait ends only this helper, because gtest's ASSERT returns from the enclosing
        // void function; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Presses `key` where the focus is and returns the page the help shows.
    QString press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the widget that holds the focus, so the shortcut is exercised from that
        // place; when nothing has focus it goes to the main window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        // EXPECT rather than ASSERT, so the page is still returned for the caller's own check.
        EXPECT_TRUE(platform::helpViewer().isVisible());
        return shownPage();
    }

    // Collects errors reported during a test; the first test requires it to stay empty.
    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(HelpKeysTest, F1ShowsTheProgramHelpAndCtrlF1TheCompendiumFromEveryWindow) {
    struct Place {
        const char* name;
        const char* focus;  // control or view that holds the focus
    };
    const Place places[] = {{"n field", "Edit1"}, {"size field", "Edit4"}, {"radial view", "Form5"},
                            {"dot-intensity view", "Form1"}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // MDI views are restored and made the active subwindow so that the focus can land in them;
        // the plain fields Edit1 and Edit4 are no MdiForm, so findChild returns null and this step
        // is skipped for them.
        if (auto* view = form->findChild<platform::MdiForm*>(QLatin1String(place.focus))) {
            view->setWindowState(platform::WindowState::Normal);
            form->mdiArea()->setActiveSubWindow(view->frame());
        }
        // The help viewer opened by the previous press may hold activation, so the main window is
        // activated again before the focus is set.
        activate(form);
        find<QWidget>(form, place.focus)->setFocus();
        EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
        EXPECT_EQ(platform::helpViewer().documentTitle(), QStringLiteral("Orbivis – Help"));
        activate(form);
        find<QWidget>(form, place.focus)->setFocus();
        // Ctrl+F1 must give the second page from the same place that F1 was pressed.
        EXPECT_EQ(press(Qt::Key_F1, Qt::ControlModifier), QStringLiteral("kompenda.html"));
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpKeysTest, F1ReturnsToTheContentsAfterALinkWasFollowed) {
    press(Qt::Key_F1);
    platform::HelpViewer& viewer = platform::helpViewer();
    // Following a link as a reader would: another page, with a fragment.
    viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("kompenda.html#reduced"))));
    ASSERT_EQ(shownPage(), QStringLiteral("kompenda.html"));
    activate(form);
    EXPECT_EQ(press(Qt::Key_F1), QStringLiteral("orbivis.html"));
    // F1 must show the contents page from its top, with no fragment and the scroll bar at 0.
    EXPECT_FALSE(platform::helpViewer().source().hasFragment());
    EXPECT_EQ(platform::helpViewer().verticalScrollBar()->value(), 0);
}

TEST(OrbivisAboutBox, NamesNoPerson) {
    AboutDialog box;
    QString texts;
    // Every label's text, plus the window title below, is searched for names.
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('\n');
    // Guards against an empty text, which would make the empty-name check pass trivially.
    ASSERT_TRUE(texts.contains(QStringLiteral("Orbivis")));
    EXPECT_EQ(testsupport::personNamesIn(texts + box.windowTitle()), QStringList());
}

}  // namespace
