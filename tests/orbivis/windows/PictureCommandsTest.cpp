/*
 * Checks that the viewer's save and copy picture commands give each view's pixels, and that saving
 * into a folder that cannot be made reports one error naming the file and writes nothing. Before
 * each test, the fixture starts the viewer, stops Timer1 so no tick starts a redraw during the
 * checks, restores the normal layout and clicks Button1 to draw once.
 */
#include "common/PictureCommandsCheck.h"
#include "orbivis/windows/ViewerMainWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

using namespace orbivis;
using testsupport::find;

namespace {

class ViewerPictureCommands : public ::testing::Test {
protected:
    void SetUp() override {
        form = StartOrbivis();
        form->Timer1->stop();
        find<QAction>(form, "NormalEinstellung1")->trigger();
        form->Button1->click();
    }
    void TearDown() override { delete form; }

    testsupport::RecordingNotifier notifier;
    ViewerMainWindow* form = nullptr;
};

TEST_F(ViewerPictureCommands, SaveAndCopyGiveThePixelsOfEachView) {
    // The formula view shows its picture in a control of its own.
    for (const char* name : {"Form1", "Form2", "Form3", "Form5", "Form6"})
        testsupport::checkPictureCommands(form, find<platform::MdiForm>(form, name), true);
    testsupport::checkPictureCommands(form, find<platform::MdiForm>(form, "Form4"), false);
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(ViewerPictureCommands, AFolderThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    // Nothing can create a folder under /proc, so this folder never exists and the save has to
    // fail.
    const QString path = QStringLiteral("/proc/orbivis-no-such-folder/picture.png");
    {
        // The chooser exists only inside this block, so it is present just while SavePicture1 runs
        // and is gone before the checks.
        const testsupport::RecordingFileChooser chooser(path);
        find<QAction>(form, "SavePicture1")->trigger();
    }
    ASSERT_EQ(notifier.errors.size(), 1);
    EXPECT_TRUE(notifier.errors.first().contains(QStringLiteral("picture.png")));
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
