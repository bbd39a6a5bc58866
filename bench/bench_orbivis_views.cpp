// Paints the radial, spherical and dot-intensity views (and shows the
// formula window's content) at three client sizes for four states, and
// reports kernel evaluations per second.
#include "orbivis/Kugel.h"
#include "orbivis/OrbivisRandom.h"
#include "orbivis/Pktdi.h"
#include "orbivis/ProgramState.h"
#include "orbivis/Psifkt.h"
#include "orbivis/Radial.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct ClientSize {
    int width;
    int height;
};
constexpr std::array<ClientSize, 3> kSizes{{{640, 480}, {1920, 1080}, {3840, 2160}}};

struct QuantumNumbers {
    int16_t n, l, m;
};
constexpr std::array<QuantumNumbers, 4> kStates{{{1, 0, 0}, {4, 2, 1}, {20, 0, 0}, {20, 19, 19}}};

// The state as the viewer sets it with "automatic" size: S = 3n^2 - l(l+1),
// clamped to 1..400.
void setState(const QuantumNumbers& q) {
    orbivis::resetState();
    orbivis::ProgramState& s = orbivis::state();
    s.n = q.n;
    s.l = q.l;
    s.m = q.m;
    const int size = std::clamp(3 * q.n * q.n - q.l * (q.l + 1), 1, 400);
    s.GroesseIndex = int16_t(size - 1);
    s.Zoom = 4.0 / size;
}

void resizeClient(platform::MdiForm& form, const ClientSize& size) {
    form.setClientSize(size.width, size.height);
    QResizeEvent event(QSize(size.width, size.height), QSize());
    QCoreApplication::sendEvent(&form, &event);
}

void setLabels(benchmark::State& bench, const ClientSize& size, const QuantumNumbers& q) {
    bench.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + " (n,l,m)=("
                   + std::to_string(q.n) + "," + std::to_string(q.l) + "," + std::to_string(q.m) + ")");
}

void reportEvaluations(benchmark::State& bench, double evaluationsPerPaint) {
    bench.counters["kernel_evals"] =
        benchmark::Counter(evaluationsPerPaint * double(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_DotIntensity(benchmark::State& bench) {
    const ClientSize size = kSizes[size_t(bench.range(0))];
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::resetOrbivisRandom();
    orbivis::TForm1 form;
    resizeClient(form, size);
    const orbivis::ProgramState& s = orbivis::state();
    const double evaluations =
        orbivis::dotIntensityMaxima(s.kernel(), s.size()).evaluations
        + 2.0 * (size.width / 2 + 1) * (size.height / 2 + 1);
    for (auto _ : bench) {
        form.FormPaint();
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluations);
    setLabels(bench, size, q);
}

void radialView(benchmark::State& bench, orbivis::RadialCurve curve) {
    const ClientSize size = kSizes[size_t(bench.range(0))];
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::TForm5 form;
    resizeClient(form, size);
    const orbivis::ProgramState& s = orbivis::state();
    const double evaluations = orbivis::radialMaximum(s.kernel(), curve, s.size()).evaluations
                               + std::max(0, size.width - 15 + 1);
    for (auto _ : bench) {
        switch (curve) {
        case orbivis::RadialCurve::R: form.FormPaint3(); break;
        case orbivis::RadialCurve::RSquared: form.FormPaint(); break;
        case orbivis::RadialCurve::r2RSquared: form.FormPaint2(); break;
        }
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluations);
    setLabels(bench, size, q);
}

void BM_RadialR(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::R); }
void BM_RadialR2(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::RSquared); }
void BM_Radialr2R2(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::r2RSquared); }

void BM_Spherical(benchmark::State& bench) {
    const ClientSize size = kSizes[size_t(bench.range(0))];
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::TForm6 form;
    resizeClient(form, size);
    const double evaluations = 361.0 + 360.0 * (q.l + 1) + 1.0;
    for (auto _ : bench) {
        form.FormPaint();
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluations);
    setLabels(bench, size, q);
}

void BM_Formula(benchmark::State& bench) {
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::TForm4 form;
    QString name = QStringLiteral("Formel") + QString::number(q.n) + QString::number(q.l)
                   + QString::number(q.m);
    for (auto _ : bench)
        form.ShowFormula(name, true);
    setLabels(bench, {form.clientWidth(), form.clientHeight()}, q);
}

void allCases(benchmark::internal::Benchmark* b) {
    for (int64_t size = 0; size < int64_t(kSizes.size()); ++size)
        for (int64_t q = 0; q < int64_t(kStates.size()); ++q)
            b->Args({size, q});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_DotIntensity)->Apply(allCases);
BENCHMARK(BM_Spherical)->Apply(allCases);
BENCHMARK(BM_RadialR)->Apply(allCases);
BENCHMARK(BM_RadialR2)->Apply(allCases);
BENCHMARK(BM_Radialr2R2)->Apply(allCases);
BENCHMARK(BM_Formula)->Args({0, 0})->Args({0, 1})->Args({0, 2})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
