// Paints the radial, spherical and dot-intensity views (and shows the
// formula window's content) at three client sizes for four states, and
// reports kernel evaluations per second.
#include "OrbivisBenchSupport.h"
#include "orbivis/physics/OrbivisRandom.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/windows/DotIntensityView.h"
#include "orbivis/windows/FormulaView.h"
#include "orbivis/windows/RadialView.h"
#include "orbivis/windows/SphericalView.h"

#include <algorithm>

namespace {

using orbivisbench::startCase;
using orbivisbench::timePaints;

// The evaluations are the maxima search's own calls plus two kernel calls per pixel of the quarter
// plane. At 640x480 and scale 1 that is 321 × 241 = 77361 pixels, so 154722 calls plus the
// maxima's.
void BM_DotIntensity(benchmark::State& bench) {
    const orbivisbench::Case c = startCase(bench);
    orbivis::resetOrbivisRandom();
    orbivis::DotIntensityView form;
    orbivisbench::resizeClient(form, c.size);
    const orbivis::ProgramState& s = orbivis::state();
    const double scale = orbivisbench::pictureScale(form);
    // The quarter plane's pixels, the centre's row and column included.
    const int quarterColumns = orbivisbench::devicePixels(c.size.width, scale) / 2 + 1;
    const int quarterRows = orbivisbench::devicePixels(c.size.height, scale) / 2 + 1;
    const double evaluations =
        orbivis::dotIntensityMaxima(s.kernel(), s.size()).evaluations + 2.0 * quarterColumns * quarterRows;
    timePaints(bench, c, form, evaluations, [&] { form.FormPaint(); });
}

// The three radial benchmarks share this body. Samples are the device width less 15 units plus
// one: 640 wide at scale 1 gives 626, one kernel call each, on top of the maximum search. The
// max(0, …) keeps a very narrow client from counting negative samples.
void radialView(benchmark::State& bench, orbivis::RadialCurve curve) {
    const orbivisbench::Case c = startCase(bench);
    orbivis::RadialView form;
    orbivisbench::resizeClient(form, c.size);
    const orbivis::ProgramState& s = orbivis::state();
    const double scale = orbivisbench::pictureScale(form);
    const int samples = orbivisbench::devicePixels(c.size.width, scale) - orbivisbench::devicePixels(15, scale) + 1;
    const double evaluations = orbivis::radialMaximum(s.kernel(), curve, s.size()).evaluations + std::max(0, samples);
    timePaints(bench, c, form, evaluations, [&] {
        // Each curve has its own paint method: R uses FormPaint3, RSquared uses FormPaint and
        // r2RSquared uses FormPaint2.
        switch (curve) {
            case orbivis::RadialCurve::R: form.FormPaint3(); break;
            case orbivis::RadialCurve::RSquared: form.FormPaint(); break;
            case orbivis::RadialCurve::r2RSquared: form.FormPaint2(); break;
        }
    });
}

void BM_RadialR(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::R); }
void BM_RadialR2(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::RSquared); }
void BM_Radialr2R2(benchmark::State& bench) { radialView(bench, orbivis::RadialCurve::r2RSquared); }

void BM_Spherical(benchmark::State& bench) {
    const orbivisbench::Case c = startCase(bench);
    orbivis::SphericalView form;
    orbivisbench::resizeClient(form, c.size);
    // The count depends only on l, not on the client size. For (4,2,1) it is 361 + 360·3 + 1 =
    // 1442.
    const double evaluations = 361.0 + 360.0 * (c.q.l + 1) + 1.0;
    timePaints(bench, c, form, evaluations, [&] { form.FormPaint(); });
}

// Only the state argument is read, and the form is never resized, so the label shows the form's
// own client size. The name is "Formel" followed by the digits of n, l and m, so (4,2,1) gives
// "Formel421". No kernel counter is reported.
void BM_Formula(benchmark::State& bench) {
    const orbivisbench::QuantumNumbers q = orbivisbench::kStates[size_t(bench.range(1))];
    orbivisbench::setState(q);
    orbivis::FormulaView form;
    QString name = QStringLiteral("Formel") + QString::number(q.n) + QString::number(q.l) + QString::number(q.m);
    for (auto _ : bench)
        form.ShowFormula(name, true);
    orbivisbench::setLabels(bench, {form.clientWidth(), form.clientHeight()}, q);
}

// Each of the 3 × 4 cases reports the median of 3 runs.
void everyCase(benchmark::internal::Benchmark* b) { orbivisbench::allCases(b, 3); }

BENCHMARK(BM_DotIntensity)->Apply(everyCase);
BENCHMARK(BM_Spherical)->Apply(everyCase);
BENCHMARK(BM_RadialR)->Apply(everyCase);
BENCHMARK(BM_RadialR2)->Apply(everyCase);
BENCHMARK(BM_Radialr2R2)->Apply(everyCase);
// The formula benchmark bypasses allCases, so it gets neither real time nor process CPU time. It
// runs the first three states only, in microseconds.
BENCHMARK(BM_Formula)->Args({0, 0})->Args({0, 1})->Args({0, 2})->Unit(benchmark::kMicrosecond);

}  // namespace
