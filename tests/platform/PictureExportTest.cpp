/*
 * Exercises saving, save-as, copying and capturing child-window pictures. A temporary folder
 * receives the files, and the fixture installs a file chooser that records each dialog request and
 * answers with whatever path the test set. Tests read pixels back from disk and compare the
 * folder's whole listing, so leftover partial files would show. They also check the error text
 * returned or collected by the recording notifier, and the clipboard.
 */
#include "platform/FileChooser.h"
#include "platform/MdiForm.h"
#include "platform/PictureExport.h"

#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Every pixel differs from its neighbours, so a shifted, flipped or scaled
// copy shows.
QImage patternPicture(int width = 37, int height = 23) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y + 5) % 256));
    return picture;
}

// Noise compresses badly: its PNG file is far larger than a few kilobytes.
QImage noisePicture() {
    QImage picture(200, 200, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same file size, on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    return picture;
}

// Converts to RGB32 so equality compares pixels in the same format as the pictures built here.
QImage readPicture(const QString& fileName) { return QImage(fileName).convertToFormat(QImage::Format_RGB32); }

struct ChooserCall {
    QString caption;
    QString suggestedPath;
    QString filter;
};

class PictureExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Every dialog request is logged in calls, and the dialog's result is the current answer.
        // An empty answer is what the cancel test uses.
        platform::setFileChooser([this](const platform::FileRequest& request) {
            calls.push_back({request.caption, request.suggestedPath, request.filter});
            return answer;
        });
    }
    // Clears the installed chooser; the lambda captures this fixture, which is destroyed after the
    // test.
    void TearDown() override { platform::setFileChooser({}); }

    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList folderContents() const {
        // Hidden entries are listed too, so a temporary file left beside the target would show in
        // comparisons.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir folder;
    // Collects the error texts the code under test reports, read back through errors.
    testsupport::RecordingNotifier notifier;
    QString answer;  // what the person picks in the save dialog
    std::vector<ChooserCall> calls;
};

TEST_F(PictureExportTest, SavedFileHoldsExactlyThePixels) {
    const QImage picture = patternPicture();
    EXPECT_EQ(platform::savePicture(picture, path("orbital.png")), QString());
    EXPECT_EQ(readPicture(path("orbital.png")), picture);
    // The listing must hold just the one file, with no side files left over.
    EXPECT_EQ(folderContents(), QStringList{"orbital.png"});
}

TEST_F(PictureExportTest, ReplacesAnOlderFileWhole) {
    // The noise file is large, so any leftover tail after the small picture would spoil the
    // read-back below.
    ASSERT_EQ(platform::savePicture(noisePicture(), path("graph.png")), QString());
    const QImage picture = patternPicture(5, 3);
    EXPECT_EQ(platform::savePicture(picture, path("graph.png")), QString());
    EXPECT_EQ(readPicture(path("graph.png")), picture);
}

TEST_F(PictureExportTest, UnwritableDestinationsLeaveNoFileAndSayWhy) {
    QFile plainFile(path("notes.txt"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("pictures"));
    const QStringList before = folderContents();
    // Three failing targets: a parent folder that does not exist, a path under a plain file, and a
    // path that is an existing folder.
    for (const QString& target : {path("missing/orbital.png"), path("notes.txt/orbital.png"), path("pictures")}) {
        const QString error = platform::savePicture(patternPicture(), target);
        EXPECT_TRUE(error.startsWith("The picture cannot be saved as \"" + QDir::toNativeSeparators(target) + "\": "))
            << error.toStdString();
        // The fixed prefix adds 35 characters around the path, so this demands at least two more
        // characters of reason after it.
        EXPECT_GT(error.size(), target.size() + 36) << "no reason given: " << error.toStdString();
        EXPECT_EQ(folderContents(), before) << target.toStdString();
    }
    // The folder named as a target is still a folder afterwards.
    EXPECT_TRUE(QFileInfo(path("pictures")).isDir());
}

TEST_F(PictureExportTest, FailureWhileWritingKeepsTheOlderFileAndLeavesNoPart) {
    QFile old(path("graph.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older picture");
    old.close();
    QString error;
    {
        // Scoped so the limit ends before the old file is read back; the noise picture's PNG is
        // larger than the 4096 given.
        const testsupport::FileSizeLimit diskFull(4096);
        error = platform::savePicture(noisePicture(), path("graph.png"));
    }
    EXPECT_TRUE(error.startsWith("The picture cannot be saved as")) << error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older picture"));
    // Only the old file remains, with no temporary copy next to it.
    EXPECT_EQ(folderContents(), QStringList{"graph.png"});
}

TEST_F(PictureExportTest, NoPictureIsNotSaved) {
    // A null image gives a non-empty error and writes nothing.
    EXPECT_FALSE(platform::savePicture(QImage(), path("empty.png")).isEmpty());
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST_F(PictureExportTest, SaveAsAddsTheExtensionAndRemembersTheFolder) {
    const QImage picture = patternPicture();
    answer = path("orbital");
    // The answer has no extension, so "orbital" is saved as "orbital.png".
    EXPECT_TRUE(platform::savePictureAs(nullptr, picture, "Radial function.png"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, "Save picture as");
    // The first suggestion's folder is not fixed here, so only its ending is checked.
    EXPECT_TRUE(calls[0].suggestedPath.endsWith("/Radial function.png"));
    EXPECT_TRUE(calls[0].filter.contains("*.png"));
    EXPECT_EQ(readPicture(path("orbital.png")), picture);

    // The next dialog opens where the last picture went; a typed ".PNG" stays.
    answer = path("second.PNG");
    // The slash in the suggested name becomes a hyphen and ".png" is appended, in the folder of
    // the last save.
    EXPECT_TRUE(platform::savePictureAs(nullptr, picture, "R/r² diagram"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].suggestedPath, path("R-r² diagram.png"));
    EXPECT_EQ(folderContents(), (QStringList{"orbital.png", "second.PNG"}));
    // Another extension does not hide the format: PNG data gets ".png".
    answer = path("third.jpg");
    EXPECT_TRUE(platform::savePictureAs(nullptr, picture, "x.png"));
    EXPECT_EQ(readPicture(path("third.jpg.png")), picture);
    EXPECT_TRUE(notifier.errors.isEmpty());
}

TEST_F(PictureExportTest, SaveAsCancelledDoesNothing) {
    answer = QString();
    EXPECT_FALSE(platform::savePictureAs(nullptr, patternPicture(), "orbital.png"));
    // The dialog was still asked once, and cancelling reports no error.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(notifier.errors.isEmpty());
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST_F(PictureExportTest, SaveAsFailureShowsTheErrorBox) {
    answer = path("missing/orbital.png");
    EXPECT_FALSE(platform::savePictureAs(nullptr, patternPicture(), "orbital.png"));
    ASSERT_EQ(notifier.errors.size(), 1);
    // The error names the chosen path with native separators.
    EXPECT_TRUE(notifier.errors[0].contains(QDir::toNativeSeparators(answer))) << notifier.errors[0].toStdString();
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST_F(PictureExportTest, CopiedPictureIsOnTheClipboard) {
    const QImage picture = patternPicture();
    platform::copyPicture(picture);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // Converted to RGB32 before comparing, since the clipboard may return another format.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
}

// What a child window shows: its picture at the top left, its colour in the
// rest of the client area.
TEST_F(PictureExportTest, ShownPictureIsWhatTheWindowPaints) {
    platform::MdiForm form(QStringLiteral("Form1"));
    form.picture = patternPicture();
    form.setColor(qRgb(0, 128, 128));
    // At 50x30 the window is larger than its 37x23 picture, so the strip right of x=37 and below
    // y=23 shows the colour. Pixels (37,0), (49,29) and (0,23) probe both strips and the far
    // corner.
    form.resize(50, 30);
    const QImage shown = platform::shownPicture(&form).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(50, 30));
    EXPECT_EQ(shown.copy(0, 0, 37, 23), form.picture);
    EXPECT_EQ(shown.pixel(37, 0), qRgb(0, 128, 128));
    EXPECT_EQ(shown.pixel(49, 29), qRgb(0, 128, 128));
    EXPECT_EQ(shown.pixel(0, 23), qRgb(0, 128, 128));
}

}  // namespace
