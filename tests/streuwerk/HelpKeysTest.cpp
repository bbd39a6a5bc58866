/*
 * Tests the help keys and the about box of the scattering program. F1 must open the shared help
 * viewer on the program page and Ctrl+F1 on the compendium page in each of the three modes, and
 * the help button of the comparison-results dialog must open the program page as an
 * application-modal window above that dialog. The fixture creates the main window, stops its
 * timer, marks the speed test as done, sets a small batch and waits until the window is active.
 * Each key press activates the window again first, because the key click goes to the active
 * window. TearDown closes the viewer before deleting the window and flushing deferred deletes.
 */
#include "common/TestSupport.h"
#include "platform/HelpViewer.h"
#include "platform/PersonNames.h"
#include "streuwerk/AboutBox.h"
#include "streuwerk/ScatteringMainWindow.h"
#include "streuwerk/ScatteringState.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QString in quotes in failure messages instead of as raw bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

// Keeps only the file name of the page the viewer shows, such as "streuwerk.html", so the checks
// do not depend on the folder the help lives in.
QString shownPage() { return QFileInfo(platform::helpViewer().source().path()).fileName(); }

class HelpKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = CreateStreuwerk();
        main->Timer1->stop();
        scatteringState().SpeedTested = true;  // no one-second speed test
        scatteringState().ParticlesPerTick = 2;
        activate();
    }
    void TearDown() override {
        platform::helpViewer().close();
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void activate() {
        main->activateWindow();
        // An ASSERT inside this helper ends only the helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros need a function that returns
    // void.
    QString press(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        activate();
        QTest::keyClick(main, Qt::Key_F1, modifiers);
        EXPECT_TRUE(platform::helpViewer().isVisible());
        return shownPage();
    }

    // Collects the errors reported while a test runs; the first test checks that it stays empty.
    testsupport::RecordingNotifier notifier;
    ScatteringMainWindow* main = nullptr;
};

TEST_F(HelpKeysTest, F1ShowsTheProgramHelpAndCtrlF1TheCompendiumInEveryMode) {
    QAction* const modes[] = {main->Trickfil1, main->Berechnung, main->Simulation};
    for (QAction* mode : modes) {
        SCOPED_TRACE(mode->objectName().toStdString());
        mode->trigger();
        EXPECT_EQ(press(), QStringLiteral("streuwerk.html"));
        EXPECT_EQ(platform::helpViewer().documentTitle(), QStringLiteral("Streuwerk – Help"));
        EXPECT_EQ(press(Qt::ControlModifier), QStringLiteral("kompenda.html"));
    }
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(HelpKeysTest, TheComparisonResultsHelpButtonShowsTheProgramHelpAboveTheDialog) {
    main->Simulation->trigger();
    ScatteringState& s = scatteringState();
    // Both memories get a large count at index 0 and equal counts at indices 2 to 6, and both
    // charges are marked known, so the spectrum-splitting action has two stored spectra and opens
    // its results dialog.
    for (auto* memory : {&s.Memory1, &s.Memory2}) {
        (*memory)[0] = 100000;
        for (int k = 2; k <= 6; ++k)
            (*memory)[k] = 5000;
    }
    s.Memory1ChargeKnown = s.Memory2ChargeKnown = 1;
    QString page;
    bool modalAboveDialog = false;
    // The comparison dialog runs modally, so the trigger below does not return while it is open.
    // This zero-delay timer fires inside the dialog's event loop, checks which dialog is modal,
    // presses its help button and closes both windows.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("ergebnisdialog"));
        dialog->findChild<QPushButton*>(QStringLiteral("HelpBtn"))->click();
        page = shownPage();
        modalAboveDialog = platform::helpViewer().isVisible()
                           && platform::helpViewer().windowModality() == Qt::ApplicationModal;
        platform::helpViewer().close();
        // Closing the dialog ends its modal loop, so the trigger call below returns and the
        // results can be checked.
        dialog->close();
    });
    main->Spektrenteilen1->trigger();
    EXPECT_EQ(page, QStringLiteral("streuwerk.html"));
    EXPECT_TRUE(modalAboveDialog);
}

// The label texts are joined and the window title is added. The program's name must appear, which
// shows that the labels were read at all, and no person's name may appear.
TEST(StreuwerkAboutBox, NamesNoPerson) {
    AboutDialog box;
    QString texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts += label->text() + QLatin1Char('\n');
    ASSERT_TRUE(texts.contains(QStringLiteral("Streuwerk")));
    EXPECT_EQ(testsupport::personNamesIn(texts + box.windowTitle()), QStringList());
}

}  // namespace
}  // namespace streuwerk
