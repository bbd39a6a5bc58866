/*
 * Checks the program icons. Each of two known program names gets an icon drawn at every listed
 * size, and the two icons differ. An unknown name gives a null icon. An application icon that is
 * set appears on the main window, on an attached child window's frame and on a dialog.
 */
#include "platform/MdiForm.h"
#include "platform/ProgramIcon.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QImage pixelsOf(const QIcon& icon, int size) {
    // Compared as ARGB32 so equality does not depend on the pixmap's internal format.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ProgramIcon, EachProgramHasItsOwnIconInEveryDrawnSize) {
    const QIcon orbivis = platform::programIcon(QStringLiteral("orbivis"));
    const QIcon streuwerk = platform::programIcon(QStringLiteral("streuwerk"));
    for (const QIcon& icon : {orbivis, streuwerk}) {
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : platform::programIconSizes) {
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
            // Drawn for that size, not scaled from another one.
            EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
        }
    }
    for (const int size : {16, 256})
        EXPECT_NE(pixelsOf(orbivis, size), pixelsOf(streuwerk, size)) << size;
    EXPECT_TRUE(platform::programIcon(QStringLiteral("unknown")).isNull());
}

// Child windows and dialogs show the program's icon, not the toolkit's.
TEST(ProgramIcon, ChildWindowsAndDialogsShowTheApplicationIcon) {
    // The application icon is global, so it is saved and restored afterwards to keep other tests
    // unaffected.
    const QIcon before = QApplication::windowIcon();
    const QIcon icon = platform::programIcon(QStringLiteral("streuwerk"));
    QApplication::setWindowIcon(icon);
    {
        QMainWindow mainWindow;
        auto* area = new QMdiArea(&mainWindow);
        mainWindow.setCentralWidget(area);
        auto* form = new platform::MdiForm(QStringLiteral("Form1"));
        form->attachTo(area);
        QDialog dialog(&mainWindow);
        for (const QWidget* window :
             {static_cast<QWidget*>(&mainWindow), static_cast<QWidget*>(form->frame()), static_cast<QWidget*>(&dialog)})
            EXPECT_EQ(pixelsOf(window->windowIcon(), 16), pixelsOf(icon, 16)) << window->metaObject()->className();
    }
    QApplication::setWindowIcon(before);
}

}  // namespace
