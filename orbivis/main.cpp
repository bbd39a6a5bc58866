/*
 * Handles command-line options, then starts the viewer and runs the Qt event loop until it quits.
 */
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/CommandLine.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    const platform::ProgramDescription program{"orbivis", "1.0",
                                               "Shows the stationary wave functions of a hydrogen-like atom."};
    // A set status ends the program before any Qt object is created.
    if (const auto exitStatus = platform::handleCommandLine(argc, argv, program, std::cout, std::cerr))
        return *exitStatus;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("invalid.physicsteaching.orbivis");
    orbivis::StartOrbivis();
    return app.exec();
}
