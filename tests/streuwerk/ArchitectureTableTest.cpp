/*
 * Checks that the object names of the main window, of every MDI form and of every dialog it owns,
 * gathered in the start mode and again after switching to the two other modes, match exactly the
 * window names documented for Streuwerk. Names go into one set, so a window seen in more than one
 * mode counts once. Both set differences are reported, so a failure names the windows missing from
 * the documentation and the documented ones that were never created.
 */
#include "common/ArchitectureTable.h"
#include "platform/MdiForm.h"
#include "streuwerk/ScatteringMainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Only children still owned by the main window are found, so windows a mode switch has already
// deleted drop out.
void collectWindowNames(QWidget* mainWindow, QSet<QString>& names) {
    names.insert(mainWindow->objectName());
    for (const platform::MdiForm* form : mainWindow->findChildren<platform::MdiForm*>())
        names.insert(form->objectName());
    for (const QDialog* dialog : mainWindow->findChildren<QDialog*>())
        names.insert(dialog->objectName());
}

TEST(ArchitectureTable, ListsEveryWindowAndDialogOfTheThreeModes) {
    streuwerk::ScatteringMainWindow* mainWindow = streuwerk::CreateStreuwerk();
    // The timer is stopped so that it cannot run between the mode switches.
    mainWindow->Timer1->stop();
    QSet<QString> created;
    collectWindowNames(mainWindow, created);
    for (QAction* mode : {mainWindow->Berechnung, mainWindow->Simulation}) {
        mode->trigger();
        // A mode switch can schedule windows for deletion with deleteLater; flushing deferred
        // deletes here removes them before the names are collected, so only the windows of the new
        // mode add names.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        collectWindowNames(mainWindow, created);
    }
    delete mainWindow;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QSet<QString> documented = testsupport::documentedWindowNames(QStringLiteral("Streuwerk"));
    // Ten distinct names in total across the three modes, counting the main window itself.
    EXPECT_EQ(created.size(), 10);
    const QStringList missing = QStringList((created - documented).values());
    const QStringList stale = QStringList((documented - created).values());
    EXPECT_TRUE(missing.isEmpty()) << "not in docs/ARCHITECTURE.md: " << missing.join(", ").toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed but not created: " << stale.join(", ").toStdString();
}

}  // namespace
