// "Copy data" and "Save data as..." in the viewer: the radial and the
// spherical window give the numbers of the state they show; the other
// pictures have no table.

#include "ViewerWindowFixture.h"
#include "common/TestSupport.h"
#include "orbivis/physics/DataTables.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/FileChooser.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace orbivis {
namespace {

using testsupport::find;

// Viewer window fixture that activates one picture window at a time and reads the number format
// used for copying.
class ViewerDataCommands : public ViewerWindowFixture {
protected:
    // Makes the named view the active MDI subwindow and processes events, so the copy and save
    // actions reflect that view before they are checked or triggered.
    void activate(const char* view) {
        auto* picture = find<platform::MdiForm>(form, view);
        picture->frame()->mdiArea()->setActiveSubWindow(picture->frame());
        QApplication::processEvents();
    }
    // The system locale's decimal separator, which clipboardText is given so the expected text is
    // formatted the same way.
    QString decimalPoint() const { return QLocale::system().decimalPoint(); }
};

TEST_F(ViewerDataCommands, TheRadialAndSphericalWindowsCopyTheirStatesNumbers) {
    ASSERT_EQ(state().n, 3);
    ASSERT_EQ(state().l, 1);
    auto* copy = find<QAction>(form, "CopyData1");

    activate("Form5");
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    const platform::DataTable radial =
        radialTable(state().kernel(), state().size(), state().Einheit, state().Kernname + " - " + state().Bahnname);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Radial function of 3p (n = 3, l = 1), Proton - Elektron, r in a0\n"))
        << copied.left(120).toStdString();
    EXPECT_EQ(copied, platform::clipboardText(radial, decimalPoint().at(0)));
    // The 503 line breaks split as 2 heading lines plus one line for each of the 501 data rows.
    EXPECT_EQ(copied.count('\n'), 2 + 501);

    activate("Form6");
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              platform::clipboardText(sphericalTable(1, 0), decimalPoint().at(0)));

    // The dot picture has no table.
    activate("Form1");
    // With the dot picture active, both commands are disabled.
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(find<QAction>(form, "SaveData1")->isEnabled());
}

TEST_F(ViewerDataCommands, SaveDataWritesTheCsvOfTheActiveWindow) {
    QTemporaryDir folder;
    // Replaces the file chooser, so the save goes to a file in the temporary folder and no dialog
    // opens.
    platform::setFileChooser([&folder](const platform::FileRequest&) { return folder.filePath("radial.csv"); });
    activate("Form5");
    find<QAction>(form, "SaveData1")->trigger();
    QFile file(folder.filePath("radial.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The CSV has a comma-separated header of units and CRLF line ends; its first data row starts
    // at r = 0.
    EXPECT_TRUE(text.startsWith("r (a0),R (a0^-3/2),R^2 (a0^-3),r^2 R^2 (a0^-1)\r\n0,")) << text.left(80).toStdString();
    EXPECT_EQ(text.count("\r\n"), 1 + 501);
}

}  // namespace
}  // namespace orbivis
