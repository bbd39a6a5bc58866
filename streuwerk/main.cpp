/*
 * Program entry: handles command-line options first, then starts Qt and hands control to
 * StartStreuwerk's start-up and event loop.
 */
#include "platform/CommandLine.h"
#include "streuwerk/windows/ScatteringMainWindow.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    const platform::ProgramDescription program{"streuwerk", "1.0",
                                               "Simulates the scattering of alpha particles on a heavy nucleus."};
    // A returned status ends the program before any QApplication or window exists.
    if (const auto exitStatus = platform::handleCommandLine(argc, argv, program, std::cout, std::cerr))
        return *exitStatus;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("invalid.physicsteaching.streuwerk");
    return streuwerk::StartStreuwerk();
}
