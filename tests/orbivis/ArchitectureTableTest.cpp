/*
 * Checks that the documented window list matches the windows the running viewer builds. The test
 * starts the viewer and collects the object names of the main window, every MdiForm child and
 * every QDialog child. It then compares that set with the names testsupport reads for the viewer,
 * in both directions. The names go into a QSet, so equal object names count once.
 */
#include "common/ArchitectureTable.h"
#include "orbivis/ViewerMainWindow.h"
#include "platform/MdiForm.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every window and dialog of the running viewer, by object name.
QSet<QString> createdWindowNames(QWidget* mainWindow) {
    // The main window's own name is part of the set, next to its child forms and dialogs.
    QSet<QString> names{mainWindow->objectName()};
    for (const platform::MdiForm* form : mainWindow->findChildren<platform::MdiForm*>())
        names.insert(form->objectName());
    for (const QDialog* dialog : mainWindow->findChildren<QDialog*>())
        names.insert(dialog->objectName());
    return names;
}

TEST(ArchitectureTable, ListsEveryWindowAndDialogTheViewerCreates) {
    orbivis::ViewerMainWindow* mainWindow = orbivis::StartOrbivis();
    // Timer1 is stopped so that its ticks cannot run while names are gathered and the window is
    // deleted.
    mainWindow->Timer1->stop();
    const QSet<QString> documented = testsupport::documentedWindowNames(QStringLiteral("Orbivis"));
    const QSet<QString> created = createdWindowNames(mainWindow);
    // Both sets are values, so the window can be freed before any check runs.
    delete mainWindow;
    // Ten distinct names: the main window plus its forms and dialogs.
    EXPECT_EQ(created.size(), 10);
    // Missing means created but not listed; stale means listed but never created.
    const QStringList missing = QStringList((created - documented).values());
    const QStringList stale = QStringList((documented - created).values());
    EXPECT_TRUE(missing.isEmpty()) << "not in docs/ARCHITECTURE.md: " << missing.join(", ").toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed but not created: " << stale.join(", ").toStdString();
}

}  // namespace
