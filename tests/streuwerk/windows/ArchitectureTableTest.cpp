/*
 * Builds the Streuwerk main window with Timer1 stopped, then gathers its window names in the
 * starting mode and again after triggering Berechnung and then Simulation. The set must hold ten
 * names, each documented in the architecture table under Streuwerk.
 */
#include "common/ArchitectureTable.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace {

TEST(ArchitectureTable, ListsEveryWindowAndDialogOfTheThreeModes) {
    streuwerk::ScatteringMainWindow* mainWindow = streuwerk::CreateStreuwerk();
    mainWindow->Timer1->stop();
    QSet<QString> created;
    testsupport::collectWindowNames(mainWindow, created);
    for (QAction* mode : {mainWindow->Berechnung, mainWindow->Simulation}) {
        mode->trigger();
        // Pending deferred deletions run first, so windows let go by the mode switch are removed
        // before the names are gathered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::collectWindowNames(mainWindow, created);
    }
    delete mainWindow;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(created.size(), 10);
    testsupport::expectDocumentedWindows(created, QStringLiteral("Streuwerk"));
}

}  // namespace
