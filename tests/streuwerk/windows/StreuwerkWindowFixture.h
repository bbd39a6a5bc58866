#pragma once
// The program's main window as most window tests want it: a known size,
// the timer stopped so that a test drives the ticks itself, and no file
// chooser of a test left behind.

#include "platform/FileChooser.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/TrajectoryPanel.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

namespace streuwerk {

class StreuwerkWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        main = CreateStreuwerk();
        main->Timer1->stop();  // the tests drive the ticks
        // A known size, whatever the test screen is.
        main->showNormal();
        main->resize(1400, 900);
        QApplication::processEvents();
    }

    void TearDown() override {
        platform::setFileChooser({});
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static ScatteringState& state() { return scatteringState(); }

    void enterTrajectoryMode() {
        main->Berechnung->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(main->Berechnungwindow);
    }

    // A single shot to its end, tick by tick; returns the ticks.
    int shootToEnd() {
        main->SpeedPanel->BitBtn3->click();
        int ticks = 0;
        while (state().TrajectoryRunning && ticks < 100000) {
            main->Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    // The simulation mode without its one-second speed test, `batch`
    // particles per tick.
    void enterSimulationMode(int16_t batch) {
        state().SpeedTested = true;  // the speed test is tested on its own
        state().ParticlesPerTick = batch;
        main->Simulation->trigger();
    }

    ScatteringMainWindow* main = nullptr;
};

}  // namespace streuwerk
