// Orbivis for a long run: all six views open, a redraw pass after each new
// state (n, l, m and the size changing through every allowed value). Reports
// per interval the resident memory and the time per pass.
// Not part of the tests: bench/soak.sh runs it.
// Usage (screen default 1920x1080): soak_orbivis [--minutes M] [--report-seconds S] [--screen WxH]

#include "OffscreenScreen.h"
#include "SilentNotifier.h"
#include "SoakSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewerMainWindow.h"
#include "platform/Edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <string>

int main(int argc, char** argv) {
    const soak::Options options = soak::readOptions(argc, argv);
    QTemporaryFile screenConfig;
    benchsupport::useOffscreenScreen(screenConfig, options.width, options.height);
    QApplication app(argc, argv);
    soak::SilentNotifier notifier;
    platform::setNotifier(&notifier);
    orbivis::ViewerMainWindow* window = orbivis::StartOrbivis();
    window->showMaximized();
    window->Timer1->stop();
    window->findChild<QAction*>(QStringLiteral("NormalEinstellung1"))->trigger();
    QApplication::processEvents();
    auto* redraw = window->findChild<QAbstractButton*>(QStringLiteral("Button1"));
    auto* n = window->findChild<platform::Edit*>(QStringLiteral("Edit1"));
    auto* l = window->findChild<platform::Edit*>(QStringLiteral("Edit2"));
    auto* m = window->findChild<platform::Edit*>(QStringLiteral("Edit3"));

    soak::Report report("pass");
    soak::StepTimes times;
    QElapsedTimer run, interval;
    run.start();
    interval.start();
    // The states in a fixed round: every n, with l and m walking their range.
    int64_t pass = 0;
    const double end = options.minutes * 60e3;
    while (double(run.elapsed()) < end) {
        const int nValue = int(pass % orbivis::kLargestN) + 1;
        const int lValue = int(pass / orbivis::kLargestN % nValue);
        const int mValue = int(pass % (2 * lValue + 1)) - lValue;
        n->assignText(QString::number(nValue));
        l->assignText(QString::number(lValue));
        m->assignText(QString::number(mValue));
        QElapsedTimer step;
        step.start();
        redraw->click();
        times.add(double(step.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
        ++pass;
        if (double(interval.elapsed()) >= options.reportSeconds * 1e3) {
            const orbivis::ProgramState& s = orbivis::state();
            report.interval(double(run.elapsed()) / 60e3, times,
                            "state " + std::to_string(s.n) + "," + std::to_string(s.l) + "," + std::to_string(s.m));
            times = soak::StepTimes();
            interval.restart();
        }
    }
    const int result = report.summary(0.05);
    delete window;
    return result;
}
