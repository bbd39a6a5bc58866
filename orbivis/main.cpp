#include "orbivis/ViewerMainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orbivis::StartOrbivis();
    return app.exec();
}
