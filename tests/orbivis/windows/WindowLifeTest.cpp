// The windows of the viewer over their whole life: closing, minimising and
// restoring the views and the main window, and the main window's frame as
// it is printed.

#include "common/TestSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"
#include "platform/FileChooser.h"
#include "platform/Label.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orbivis;
using testsupport::find;

namespace {

// The six views every loop in the tests below walks through, in this order.
const char* const kViews[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};

// Each test starts a fresh main window with Timer1 stopped, so only the test's own clicks and
// triggers run passes. A QPointer holds the window; if the window is deleted while a test runs,
// the pointer turns null and TearDown deletes a null pointer, which does nothing.
class WindowLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
    }
    void TearDown() override { delete form.data(); }

    platform::MdiForm* view(const char* name) { return find<platform::MdiForm>(form, name); }
    // Types the text as a user would. Selecting all first makes the keys replace the old text
    // instead of adding to it. Moving the focus to Edit4 afterwards takes it away from the field,
    // as a user leaving it would.
    void enter(const char* field, const QString& text) {
        auto* edit = find<platform::Edit>(form, field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        find<QWidget>(form, "Edit4")->setFocus();
    }
    // Adds up the six request fields of the program state. The tests read 0 as no view waiting to
    // be drawn.
    static int requests() {
        const ProgramState& s = state();
        return s.NeuPunktdichte + s.NeuFarbig + s.Neu3D + s.NeuKugel + s.NeuRadial + s.NeuFormel;
    }

    testsupport::RecordingNotifier notifier;
    QPointer<ViewerMainWindow> form;
};

// Closing a view's frame must leave the view alive and minimised. The later steps show that a pass
// over new numbers and "All visible" still reach every view.
TEST_F(WindowLifeTest, ClosingAViewMinimisesItAndEveryCommandStillReachesIt) {
    find<QAction>(form, "NormalEinstellung1")->trigger();
    for (const char* name : kViews) {
        QPointer<platform::MdiForm> closed = view(name);
        closed->frame()->close();
        // This runs any deleteLater that the close queued. A view freed by the close would show up
        // on the next line as a null QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(closed.isNull()) << name << " was freed";
        EXPECT_EQ(closed->windowState(), platform::WindowState::Minimized) << name;
    }
    // Everything that uses the views: the fields, a pass, "All visible".
    enter("Edit1", "4");
    enter("Edit2", "2");
    enter("Edit3", "-1");
    // Button1 runs a pass over 4, 2 and -1. A total of 0 afterwards shows that every request was
    // handled even though all six views were minimised.
    form->Button1->click();
    EXPECT_EQ(requests(), 0);
    find<QAction>(form, "NormalEinstellung1")->trigger();
    for (const char* name : kViews)
        EXPECT_EQ(view(name)->windowState(), platform::WindowState::Normal) << name;
    // Form6's caption carries the second and third fields, so "|Y(2,-1)|^2" shows it was drawn
    // with the numbers entered above.
    EXPECT_TRUE(view("Form6")->caption().startsWith("|Y(2,-1)|^2")) << view("Form6")->caption().toStdString();
}

TEST_F(WindowLifeTest, TheMainWindowComingBackLeavesThePicturesAsTheyAre) {
    find<QAction>(form, "NormalEinstellung1")->trigger();
    form->Button1->click();
    ASSERT_EQ(requests(), 0);
    // This copy is taken before the window is hidden. The comparison below checks it pixel by
    // pixel against the picture after the window is shown again.
    const QImage dots = view("Form1")->picture;
    form->hide();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(), 0) << "no view asks to be drawn again";
    EXPECT_TRUE(view("Form1")->picture == dots) << "the dot picture was not blanked";
}

// The main window starts maximised. showNormal must bring back a client size of 641×289, and the
// frame may be off by up to 4 pixels from (-1, 96) for each system's frame.
TEST_F(WindowLifeTest, UnmaximisedTheMainWindowTakesItsNormalBounds) {
    ASSERT_TRUE(form->isMaximized());
    form->showNormal();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->geometry().size(), QSize(641, 289));
    // The frame at (-1, 96), as far as the system's frame lets it.
    EXPECT_NEAR(form->frameGeometry().left(), -1, 4);
    EXPECT_NEAR(form->frameGeometry().top(), 96, 4);
    form->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(form->width(), 641);
}

TEST_F(WindowLifeTest, PrintingTakesTheClientAreaWithoutTheMenuBar) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    // With no printer installed the page goes to a PDF file.
    {
        // The chooser is built with the PDF path and lives only while Drucken1 runs.
        const testsupport::RecordingFileChooser chooser(path);
        find<QAction>(form, "Drucken1")->trigger();
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // fromLatin1 maps each byte to one character, so binary stream data in the PDF cannot stop the
    // two matches below.
    const QString text = QString::fromLatin1(pdf.readAll());
    const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("/Width (\\d+)")).match(text);
    const QRegularExpressionMatch height = QRegularExpression(QStringLiteral("/Height (\\d+)")).match(text);
    ASSERT_TRUE(width.hasMatch() && height.hasMatch()) << "no picture on the page";
    // The client area's picture, drawn at the page's resolution: larger
    // than on the screen, with the client area's proportions (the menu bar
    // would make it taller).
    const QSize printed(width.captured(1).toInt(), height.captured(1).toInt());
    const QSize client = form->centralWidget()->size();
    EXPECT_GE(printed.width(), client.width());
    // The printed picture is scaled back to the client width and compared with the client height.
    // For example, a 641×240 client printed at 2564×960 gives 960·641/2564 = 240. A picture that
    // also held a 20-pixel menu bar would come out near 260.
    EXPECT_NEAR(double(printed.height()) * client.width() / printed.width(), client.height(), 1.0);
    // A menu bar of height 0 would make the proportion check unable to tell the two cases apart.
    EXPECT_GT(form->menuBar()->height(), 0);
}

TEST_F(WindowLifeTest, ALoweredBevelFillsTheStatusPanel) {
    auto* bevel = find<QFrame>(form->Panel2, "Bevel1");
    EXPECT_EQ(bevel->geometry(), form->Panel2->rect());
    EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
    // The texts lie on it.
    EXPECT_TRUE(form->Label1->isVisible());
    // childAt returns the topmost child at a point. Getting Label1 back at its centre shows the
    // label lies above the bevel.
    EXPECT_EQ(form->Panel2->childAt(form->Label1->geometry().center()), form->Label1);
}

}  // namespace
