#pragma once

// Set-up shared by the Orbivis benchmark programs: the client sizes and
// states they paint, the state as the viewer sets it, a resize as the
// window receives it, labels and counters.

#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ViewForm.h"
#include "platform/MdiForm.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orbivisbench {

struct ClientSize {
    int width;
    int height;
};
inline constexpr std::array<ClientSize, 3> kSizes{{{640, 480}, {1920, 1080}, {3840, 2160}}};

struct QuantumNumbers {
    int16_t n, l, m;
};
inline constexpr std::array<QuantumNumbers, 4> kStates{{{1, 0, 0}, {4, 2, 1}, {20, 0, 0}, {20, 19, 19}}};

// The state as the viewer sets it with "automatic" size: S = 3n^2 - l(l+1),
// clamped to 1..400.
inline void setState(const QuantumNumbers& q) {
    orbivis::resetState();
    orbivis::ProgramState& s = orbivis::state();
    s.n = q.n;
    s.l = q.l;
    s.m = q.m;
    const int size = std::clamp(3 * q.n * q.n - q.l * (q.l + 1), 1, 400);
    s.GroesseIndex = int16_t(size - 1);
    s.Zoom = 4.0 / size;
}

inline void resizeClient(platform::MdiForm& form, const ClientSize& size) {
    form.setClientSize(size.width, size.height);
    QResizeEvent event(QSize(size.width, size.height), QSize());
    QCoreApplication::sendEvent(&form, &event);
}

// Device pixels to a window unit in the view's picture: above 1 on a scaled
// screen (QT_SCALE_FACTOR), where the views sample every device pixel.
inline double pictureScale(const orbivis::ViewForm& form) { return form.bitmap().canvas.scale(); }
inline int devicePixels(int units, double scale) { return int(std::lround(units * scale)); }

inline void setLabels(benchmark::State& bench, const ClientSize& size, const QuantumNumbers& q, double scale = 1.0) {
    std::string label = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (scale != 1.0)
        label += " at scale " + std::to_string(scale).substr(0, 4);
    bench.SetLabel(label + " (n,l,m)=(" + std::to_string(q.n) + "," + std::to_string(q.l) + "," + std::to_string(q.m) +
                   ")");
}

inline void reportEvaluations(benchmark::State& bench, double evaluationsPerPaint) {
    bench.counters["kernel_evals"] =
        benchmark::Counter(evaluationsPerPaint * double(bench.iterations()), benchmark::Counter::kIsRate);
}

// The client size and the state of a benchmark case, its two arguments;
// the state is set on the way.
struct Case {
    ClientSize size;
    QuantumNumbers q;
};
inline Case startCase(const benchmark::State& bench) {
    const Case c{kSizes[std::size_t(bench.range(0))], kStates[std::size_t(bench.range(1))]};
    setState(c.q);
    return c;
}

// Times paint() on `form` and reports `evaluationsPerPaint` kernel calls
// for each paint; the picture is kept from being optimised away.
template <typename Paint>
void timePaints(benchmark::State& bench, const Case& c, const orbivis::ViewForm& form, double evaluationsPerPaint,
                const Paint& paint) {
    for (auto _ : bench) {
        paint();
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluationsPerPaint);
    setLabels(bench, c.size, c.q, pictureScale(form));
}

// Every size with every state, in milliseconds of real time, medians of
// `repetitions` runs. The CPU column is the whole process's (all threads):
// on a busy machine it shows the work when the real time shows the waiting.
inline void allCases(benchmark::internal::Benchmark* b, int repetitions) {
    for (int64_t size = 0; size < int64_t(kSizes.size()); ++size)
        for (int64_t q = 0; q < int64_t(kStates.size()); ++q)
            b->Args({size, q});
    b->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

}  // namespace orbivisbench
