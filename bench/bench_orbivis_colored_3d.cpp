// Paints the colored and the 3-D view at three client sizes for four
// states and reports kernel evaluations per second (a point counts as one
// evaluation of each kernel function it needs, as the plain loops call them).
#include "orbivis/D3dar.h"
#include "orbivis/Farbend.h"
#include "orbivis/ProgramState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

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

// Kernel calls of the plain colored loop: R for every point of the
// quarter, Y where R^2 exceeds a tenth of its sampled maximum.
double coloredEvaluations(int CW, int B) {
    const orbivis::ProgramState& s = orbivis::state();
    orbivis::WaveKernel kernel = s.kernel();
    const orbivis::ColoredMaxima maxima = orbivis::coloredMaxima(kernel);
    const int W2 = CW / 2, B2 = B / 2;
    const double P = (W2 < B2 ? W2 : B2) * s.Zoom / 4.0;
    double calls = double(maxima.evaluations);
    for (int i = W2 + 1; i >= 0; --i)
        for (int j = B2 + 1; j >= 0; --j) {
            kernel.Radius = std::sqrt(double((j - B2) * (j - B2) + (i - W2) * (i - W2))) / P;
            const double R = kernel.RadialFkt();
            calls += 10.0 * (R * R) > maxima.maxR ? 2.0 : 1.0;
        }
    return calls;
}

void BM_Colored(benchmark::State& bench) {
    const ClientSize size = kSizes[size_t(bench.range(0))];
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::TForm3 form;
    form.Farbtabelle = orbivis::coloredScaleColors();
    resizeClient(form, size);
    const double evaluations = coloredEvaluations(form.clientWidth(), form.BildHoehe);
    for (auto _ : bench) {
        form.FormPaint();
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluations);
    setLabels(bench, size, q);
}

void BM_ThreeD(benchmark::State& bench) {
    const ClientSize size = kSizes[size_t(bench.range(0))];
    const QuantumNumbers q = kStates[size_t(bench.range(1))];
    setState(q);
    orbivis::TForm2 form;
    resizeClient(form, size);
    const orbivis::ProgramState& s = orbivis::state();
    const int xmax = orbivis::reliefWidth(size.width);
    const double points = double(orbivis::reliefRows(size.height).size()) * std::max(0, xmax - 9);
    const double evaluations = double(orbivis::reliefMaxima(s.kernel(), s.size()).evaluations) + 2.0 * points;
    for (auto _ : bench) {
        form.FormPaint();
        benchmark::DoNotOptimize(form.bitmap().image.constBits());
    }
    reportEvaluations(bench, evaluations);
    setLabels(bench, size, q);
}

void allCases(benchmark::internal::Benchmark* b) {
    for (int64_t size = 0; size < int64_t(kSizes.size()); ++size)
        for (int64_t q = 0; q < int64_t(kStates.size()); ++q)
            b->Args({size, q});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Colored)->Apply(allCases);
BENCHMARK(BM_ThreeD)->Apply(allCases);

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
