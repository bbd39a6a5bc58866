// Without a replacement, a request shows the file dialog it describes.

#include "platform/FileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// For each kind of request the real dialog is shown modally; a zero-delay timer runs inside the
// dialog's event loop, records its settings and rejects it, which lets chooseFile return.
TEST(FileChooser, WithoutAReplacementTheRequestShowsItsFileDialog) {
    struct Case {
        platform::FileRequest::Kind kind;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
    };
    for (const Case& c : {Case{platform::FileRequest::Kind::Open, QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
                          Case{platform::FileRequest::Kind::Save, QFileDialog::AcceptSave, QFileDialog::AnyFile}}) {
        // The replacement is cleared in every round, so the real dialog is used whatever ran
        // before.
        platform::setFileChooser({});
        platform::FileRequest request;
        request.kind = c.kind;
        request.dialogName = QStringLiteral("DataDialog");
        request.filter = QStringLiteral("Simulationsdaten (*.dat)");
        request.defaultSuffix = QStringLiteral("dat");
        QFileDialog* shown = nullptr;
        QString seenName, seenSuffix;
        QStringList seenFilters;
        QFileDialog::AcceptMode seenMode{};
        QFileDialog::FileMode seenFileMode{};
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // If no file dialog is the active modal widget, shown stays null and the assertion
            // below reports it.
            if (!shown)
                return;
            seenName = shown->objectName();
            seenSuffix = shown->defaultSuffix();
            seenFilters = shown->nameFilters();
            seenMode = shown->acceptMode();
            seenFileMode = shown->fileMode();
            shown->reject();
        });
        // A rejected dialog yields an empty name.
        EXPECT_EQ(platform::chooseFile(request), QString()) << "a cancelled dialog gives no name";
        ASSERT_NE(shown, nullptr) << "no file dialog was shown";
        EXPECT_EQ(seenName, QStringLiteral("DataDialog"));
        EXPECT_EQ(seenSuffix, QStringLiteral("dat"));
        EXPECT_EQ(seenFilters, QStringList{QStringLiteral("Simulationsdaten (*.dat)")});
        EXPECT_EQ(seenMode, c.mode);
        EXPECT_EQ(seenFileMode, c.fileMode);
    }
}

TEST(FileChooser, AReplacementAnswersAndTheSaveSuffixIsAddedOnce) {
    QStringList asked;
    platform::setFileChooser([&](const platform::FileRequest& request) {
        asked << request.caption;
        // The first answer lacks a suffix and the second already ends in ".PNG".
        return asked.size() == 1 ? QStringLiteral("/tmp/picture") : QStringLiteral("/tmp/picture.PNG");
    });
    // "/tmp/picture" gains ".png"; on the next call, "/tmp/picture.PNG" is returned as it is, so
    // the existing suffix is recognised without regard to case and no second one is added.
    EXPECT_EQ(platform::chooseSaveFile(nullptr, QStringLiteral("Save"), QString(), QString(), QStringLiteral("png")),
              QStringLiteral("/tmp/picture.png"));
    EXPECT_EQ(platform::chooseSaveFile(nullptr, QStringLiteral("Save"), QString(), QString(), QStringLiteral("png")),
              QStringLiteral("/tmp/picture.PNG"));
    // Both calls went through the replacement, each with its caption.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Save"), QStringLiteral("Save")}));
    platform::setFileChooser({});
}

}  // namespace
