// Paints the colored and the 3-D view at three client sizes for four
// states and reports kernel evaluations per second (a point counts as one
// evaluation of each kernel function it needs, as the plain loops call them).
#include "OrbivisBenchSupport.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/ColoredView.h"
#include "orbivis/windows/ReliefView.h"

#include <algorithm>
#include <cmath>

namespace {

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
    const orbivisbench::Case c = orbivisbench::startCase(bench);
    orbivis::ColoredView form;
    form.Farbtabelle = orbivis::coloredScaleColors();
    orbivisbench::resizeClient(form, c.size);
    const double scale = orbivisbench::pictureScale(form);
    const double evaluations = coloredEvaluations(orbivisbench::devicePixels(form.clientWidth(), scale),
                                                  orbivisbench::devicePixels(form.BildHoehe, scale));
    orbivisbench::timePaints(bench, c, form, evaluations, [&] { form.FormPaint(); });
}

void BM_ThreeD(benchmark::State& bench) {
    const orbivisbench::Case c = orbivisbench::startCase(bench);
    orbivis::ReliefView form;
    orbivisbench::resizeClient(form, c.size);
    const orbivis::ProgramState& s = orbivis::state();
    const double scale = orbivisbench::pictureScale(form);
    const int xmax = orbivisbench::devicePixels(orbivis::reliefWidth(c.size.width), scale);
    const int margin = orbivisbench::devicePixels(orbivis::kReliefMargin, scale);
    const double points = double(orbivis::reliefRows(orbivisbench::devicePixels(c.size.height, scale)).size()) *
                          std::max(0, xmax - 2 * margin + 1);
    const double evaluations = double(orbivis::reliefMaxima(s.kernel(), s.size()).evaluations) + 2.0 * points;
    orbivisbench::timePaints(bench, c, form, evaluations, [&] { form.FormPaint(); });
}

void everyCase(benchmark::internal::Benchmark* b) { orbivisbench::allCases(b, 5); }

BENCHMARK(BM_Colored)->Apply(everyCase);
BENCHMARK(BM_ThreeD)->Apply(everyCase);

}  // namespace
