#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AnimationWindow.h"
#include "streuwerk/windows/DemoAnimation.h"
#include "streuwerk/windows/PolarDiagram.h"
#include "streuwerk/windows/ScintillationScreen.h"

#include <benchmark/benchmark.h>

namespace {

using streuwerk::CountingSimulation;
using streuwerk::ScatteringState;

// A minute of gold data: bars in most bins of both sides.
void fillWithGoldData(ScatteringState& state) {
    state.resetToStartValues();
    state.CoulombConst = CountingSimulation::coulombConstFor(79, state);
    state.ParticlesPerTick = 25600;
    state.SimStopped = false;
    CountingSimulation simulation(state);
    for (int batch = 0; batch < 60; ++batch)
        simulation.runBatch(uint32_t(1000 * batch + 1));
}

// The polar diagram after a batch, as the simulation timer redraws it.
void BM_PolarRedraw(benchmark::State& bench) {
    ScatteringState& state = streuwerk::scatteringState();
    fillWithGoldData(state);
    streuwerk::PolarDiagram polar;
    polar.resize(int(bench.range(0)), int(bench.range(1)));
    for (auto _ : bench) {
        polar.Formresize();
        benchmark::DoNotOptimize(polar.picture.constBits());
    }
}
BENCHMARK(BM_PolarRedraw)
    ->Args({1000, 700})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The polar diagram while its window is resized: every call draws the
// background anew.
void BM_PolarResize(benchmark::State& bench) {
    ScatteringState& state = streuwerk::scatteringState();
    fillWithGoldData(state);
    streuwerk::PolarDiagram polar;
    const int wide = int(bench.range(0)), height = int(bench.range(1));
    int width = wide;
    for (auto _ : bench) {
        width = width == wide ? wide - 1 : wide;
        polar.resize(width, height);  // a hidden window gets no resize event
        polar.Formresize();
        benchmark::DoNotOptimize(polar.picture.constBits());
    }
}
BENCHMARK(BM_PolarResize)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The set-up while its window is resized.
void BM_SetupResize(benchmark::State& bench) {
    streuwerk::scatteringState().resetToStartValues();
    streuwerk::AnimationWindow setup;
    const int wide = int(bench.range(0)), height = int(bench.range(1));
    int width = wide;
    for (auto _ : bench) {
        width = width == wide ? wide - 1 : wide;
        setup.resize(width, height);
        setup.FormResize();
        benchmark::DoNotOptimize(setup.picture.constBits());
    }
}
BENCHMARK(BM_SetupResize)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Drawing the set-up again at the same size, as the scintillation choice does.
void BM_SetupRedraw(benchmark::State& bench) {
    streuwerk::scatteringState().resetToStartValues();
    streuwerk::AnimationWindow setup;
    setup.resize(int(bench.range(0)), int(bench.range(1)));
    for (auto _ : bench) {
        setup.FormResize();
        benchmark::DoNotOptimize(setup.picture.constBits());
    }
}
BENCHMARK(BM_SetupRedraw)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The empty scintillation strip at the width of a full-HD main window.
void BM_ScintillationRedraw(benchmark::State& bench) {
    streuwerk::ScintillationScreen screen;
    screen.resize(int(bench.range(0)), int(bench.range(1)));
    for (auto _ : bench) {
        screen.FormResize();
        benchmark::DoNotOptimize(screen.picture.constBits());
    }
}
BENCHMARK(BM_ScintillationRedraw)
    ->Args({1915, 62})
    ->Args({3835, 62})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One 50 ms animation tick at the highest activity, tracks of width 3,
// with the window's share: the pictures it changes and their paint areas;
// the set-up at the given size, the strip as wide as the main window.
void BM_AnimationTick(benchmark::State& bench) {
    ScatteringState& state = streuwerk::scatteringState();
    state.resetToStartValues();
    state.RandomGenerator.setSeed(12345);
    state.ActivityLevel = 1;
    state.PenWidth = 3;
    streuwerk::AnimationWindow setup;
    setup.resize(int(bench.range(0)), int(bench.range(1)));
    streuwerk::ScintillationScreen screen;
    screen.resize(int(bench.range(0)) - 5, 62);
    screen.FormResize();
    for (auto _ : bench) {
        setup.animationTick(screen, true);
        benchmark::DoNotOptimize(setup.picture.constBits());
    }
}
BENCHMARK(BM_AnimationTick)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
