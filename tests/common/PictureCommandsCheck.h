#pragma once

// Checks "Save picture as..." and "Copy picture" on one child window: both
// give exactly the pixels the window shows.

#include "common/TestSupport.h"
#include "platform/FileChooser.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace testsupport {

inline QImage asRgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Makes `form` the active child window and runs both commands of `root`.
// `onlyItsPicture`: the window shows nothing but its picture (no controls
// on top of it), so the copy must hold that picture too.
inline void checkPictureCommands(QWidget* root, platform::MdiForm* form, bool onlyItsPicture) {
    ASSERT_NE(form, nullptr);
    QMdiArea* area = form->frame()->mdiArea();
    form->setWindowState(platform::WindowState::Normal);
    area->setActiveSubWindow(form->frame());
    QCoreApplication::processEvents();
    const QImage shown = asRgb32(form->grab().toImage());
    ASSERT_FALSE(shown.isNull()) << form->objectName().toStdString();

    find<QAction>(root, "CopyPicture1")->trigger();
    const QImage copied = asRgb32(QApplication::clipboard()->image());
    EXPECT_EQ(copied.size(), form->size()) << form->objectName().toStdString();
    EXPECT_TRUE(copied == shown) << form->objectName().toStdString() << ": the copy differs from the window";
    if (onlyItsPicture && !form->picture.isNull()) {
        const QRect common = QRect(QPoint(0, 0), form->picture.size()).intersected(form->rect());
        EXPECT_TRUE(copied.copy(common) == asRgb32(form->picture).copy(common)) << form->objectName().toStdString();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture"));
    {
        const testsupport::RecordingFileChooser chooser(path);
        find<QAction>(root, "SavePicture1")->trigger();
    }
    const QImage saved(path + QStringLiteral(".png"));
    EXPECT_TRUE(asRgb32(saved) == shown) << form->objectName().toStdString() << ": the saved file differs";
}

}  // namespace testsupport
