// Streuwerk for a long run: the counting simulation at full speed with the
// graph and the polar diagram open; now and then the data go into the
// memories, the memories are compared, and the modes are switched. Reports
// per interval the resident memory, the time per simulation tick and the
// counts' invariants. (Every simulated particle counts in the total, those
// the acceptance test rejects too, so the bins hold fewer than the total.)
// Not part of the tests: bench/soak.sh runs it.
// Usage (screen default 1920x1080): soak_streuwerk [--minutes M] [--report-seconds S] [--screen WxH]

#include "OffscreenScreen.h"
#include "SilentNotifier.h"
#include "SoakSupport.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/ScatteringMainWindow.h"
#include "streuwerk/windows/SimulationPanel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// The counts' invariants: no bin below 0, no pair of sides beyond 32
// bits, the total within 0 .. 2 000 000 000, and every running tick adding
// exactly ParticlesPerTick to the total. `ok` false when one fails.
class CountChecks {
public:
    // Around each tick.
    void before() {
        const streuwerk::ScatteringState& s = streuwerk::scatteringState();
        running_ = !s.SimStopped;
        total_ = s.TotalSimulated;
    }
    void after() {
        const streuwerk::ScatteringState& s = streuwerk::scatteringState();
        if (running_ && total_ + s.ParticlesPerTick <= streuwerk::ScatteringState::kMaxSimulated &&
            s.TotalSimulated != total_ + s.ParticlesPerTick)
            ++wrongTicks_;
    }
    std::string report(bool& ok) const {
        const streuwerk::ScatteringState& s = streuwerk::scatteringState();
        int negative = 0;
        int64_t largestPair = 0;
        for (int bin = 1; bin <= 180; ++bin) {
            negative += int(s.Counts[bin] < 0) + int(s.Counts[-bin] < 0);
            largestPair = std::max(largestPair, int64_t(s.Counts[bin]) + s.Counts[-bin]);
        }
        const bool holds = negative == 0 && largestPair <= INT32_MAX && s.TotalSimulated >= 0 &&
                           s.TotalSimulated <= streuwerk::ScatteringState::kMaxSimulated && wrongTicks_ == 0;
        ok = ok && holds;
        return "total " + std::to_string(s.TotalSimulated) + ", largest bin pair " + std::to_string(largestPair) +
               (holds ? ", invariants hold"
                      : ", FAILED: " + std::to_string(negative) + " negative bins, " + std::to_string(wrongTicks_) +
                            " ticks with a wrong increase");
    }

private:
    bool running_ = false;
    int32_t total_ = 0;
    int64_t wrongTicks_ = 0;
};

// Closes the modal dialog a menu item is about to open (the question before
// a memory is overwritten, the comparison's result).
void answerNextDialog() {
    QTimer::singleShot(20, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
}

void trigger(QWidget* window, const char* item) {
    if (auto* action = window->findChild<QAction*>(QString::fromLatin1(item))) {
        answerNextDialog();
        action->trigger();
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const soak::Options options = soak::readOptions(argc, argv);
    QTemporaryFile screenConfig;
    benchsupport::useOffscreenScreen(screenConfig, options.width, options.height);
    QApplication app(argc, argv);
    soak::SilentNotifier notifier;
    platform::setNotifier(&notifier);
    streuwerk::ScatteringMainWindow* main = streuwerk::CreateStreuwerk();
    main->showMaximized();
    main->Timer1->stop();  // the soak ticks at full speed itself

    // Erase, then start: a run from empty bins.
    auto startSimulation = [main] {
        main->Panel1->Neu->click();
        main->Panel1->SimulStartStop->click();
    };
    trigger(main, "Simulation");
    main->Timer1->stop();
    startSimulation();

    soak::Report report("tick");
    soak::StepTimes times;
    CountChecks checks;
    bool ok = true;
    QElapsedTimer run, interval;
    run.start();
    interval.start();
    int64_t ticks = 0;
    const double end = options.minutes * 60e3;
    while (double(run.elapsed()) < end) {
        QElapsedTimer tick;
        tick.start();
        checks.before();
        main->Timer1Timer();
        checks.after();
        times.add(double(tick.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
        ++ticks;
        // Now and then the data go into the memories, the memories are
        // compared (each stops the run; it goes on after), or the mode
        // changes and a new run starts.
        switch (ticks % 12000) {
            case 3000: trigger(main, "Spektrum1Leer1"); break;
            case 6000: trigger(main, "Spektrum2leer1"); break;
            case 7000: trigger(main, "Spektrenteilen1"); break;
            case 9000:
                trigger(main, "Trickfil1");
                trigger(main, "Simulation");
                main->Timer1->stop();
                startSimulation();
                break;
            default: break;
        }
        if (streuwerk::scatteringState().SimStopped)
            main->Panel1->SimulStartStop->click();  // "Weiter": go on
        if (double(interval.elapsed()) >= options.reportSeconds * 1e3) {
            report.interval(double(run.elapsed()) / 60e3, times, checks.report(ok));
            times = soak::StepTimes();
            interval.restart();
        }
    }
    const int result = report.summary(0.05);
    delete main;
    return ok ? result : 3;
}
