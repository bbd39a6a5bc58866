// Times Orbivis from outside, as a user meets it, on the offscreen platform
// with a screen of the given size:
//   start_to_first_pass_ms  from the start of main() (and, with
//                           --started-at, from the moment the caller
//                           started the process) until the first redraw
//                           pass of the timer has finished;
//   full_pass_ms            one redraw pass with "All visible" (all six
//                           views open), as the redraw button runs it:
//                           median and minimum of --passes passes;
//   resident_mb, peak_mb    the process's resident memory after them.
// Usage: orbivis_pass_timer [--screen WxH] [--passes N] [--started-at NS]
// (NS: nanoseconds of the realtime clock, e.g. from `date +%s%N`).

#include "OffscreenScreen.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewerMainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    int width = 1920, height = 1080;
    int passes = 15;
    long long startedAt = 0;  // realtime nanoseconds, 0: unknown
};

Options readOptions(int argc, char** argv) {
    Options options;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string name = argv[k], value = argv[k + 1];
        if (name == "--screen")
            std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height);
        else if (name == "--passes")
            options.passes = std::max(1, std::atoi(value.c_str()));
        else if (name == "--started-at")
            options.startedAt = std::atoll(value.c_str());
    }
    return options;
}

long long realtimeNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Kilobytes of a "VmRSS:"-like line of /proc/self/status.
double statusMegabytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1.0;
}

// Notes when the timer's first tick arrives, just before its pass runs.
class TickWatch : public QObject {
public:
    explicit TickWatch(const QElapsedTimer& clock) : clock_(clock) {}
    double firstTick = -1.0;  // ms since main

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && firstTick < 0.0)
            firstTick = double(clock_.nsecsElapsed()) / 1e6;
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
};

bool redrawRequested() {
    const orbivis::ProgramState& s = orbivis::state();
    return s.NeuPunktdichte == 1 || s.NeuKugel == 1 || s.Neu3D == 1 || s.NeuFormel == 1 || s.NeuRadial == 1 ||
           s.NeuFarbig == 1;
}

}  // namespace

int main(int argc, char** argv) {
    const long long mainEntered = realtimeNanoseconds();
    QElapsedTimer sinceMain;
    sinceMain.start();
    const Options options = readOptions(argc, argv);

    // The offscreen platform with one screen of the wanted size.
    QTemporaryFile config;
    benchsupport::useOffscreenScreen(config, options.width, options.height);

    QApplication app(argc, argv);
    const double applicationReady = double(sinceMain.nsecsElapsed()) / 1e6;
    orbivis::ViewerMainWindow* window = orbivis::StartOrbivis();
    const double windowsCreated = double(sinceMain.nsecsElapsed()) / 1e6;
    // The first pass comes from the timer's first tick; the timer starts
    // within the start-up.
    TickWatch tickWatch(sinceMain);
    window->Timer1->installEventFilter(&tickWatch);
    while (redrawRequested() || orbivis::state().Bereit != 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double firstPassFromMain = double(sinceMain.nsecsElapsed()) / 1e6;

    auto* allVisible = window->findChild<QAction*>(QStringLiteral("NormalEinstellung1"));
    auto* redraw = window->findChild<QAbstractButton*>(QStringLiteral("Button1"));
    if (!allVisible || !redraw) {
        std::fprintf(stderr, "the \"All visible\" item or the redraw button is missing\n");
        return 1;
    }
    allVisible->trigger();
    QCoreApplication::processEvents();
    redraw->click();  // the pictures at their new sizes, once untimed
    QCoreApplication::processEvents();

    std::vector<double> passes;
    for (int k = 0; k < options.passes; ++k) {
        QElapsedTimer pass;
        pass.start();
        redraw->click();
        passes.push_back(double(pass.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    std::sort(passes.begin(), passes.end());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::printf("screen %dx%d, main window %dx%d\n", screen.width(), screen.height(), window->width(),
                window->height());
    std::printf("start_to_first_pass_ms %.1f (from main)", firstPassFromMain);
    if (options.startedAt > 0)
        std::printf(" %.1f (from the process start, loading included)",
                    double(mainEntered - options.startedAt) / 1e6 + firstPassFromMain);
    std::printf(
        "\n  of which: application %.1f, main and child windows %.1f (the timer's interval of %d "
        "runs from within them), first tick at %.1f, first pass %.1f\n",
        applicationReady, windowsCreated - applicationReady, window->Timer1->interval(), tickWatch.firstTick,
        firstPassFromMain - tickWatch.firstTick);
    std::printf("full_pass_ms median %.1f min %.1f of %d\n", passes[passes.size() / 2], passes.front(), options.passes);
    std::printf("resident_mb %.1f peak_mb %.1f\n", statusMegabytes("VmRSS:"), statusMegabytes("VmHWM:"));
    return 0;
}
