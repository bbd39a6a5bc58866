/*
 * Starts the viewer, gathers the names of every window and dialog it creates, and checks that
 * there are ten and that each is documented.
 */
#include "common/ArchitectureTable.h"
#include "orbivis/windows/ViewerMainWindow.h"

#include <QTimer>

namespace {

TEST(ArchitectureTable, ListsEveryWindowAndDialogTheViewerCreates) {
    orbivis::ViewerMainWindow* mainWindow = orbivis::StartOrbivis();
    mainWindow->Timer1->stop();
    QSet<QString> created;
    testsupport::collectWindowNames(mainWindow, created);
    delete mainWindow;
    EXPECT_EQ(created.size(), 10);
    testsupport::expectDocumentedWindows(created, QStringLiteral("Orbivis"));
}

}  // namespace
