/*
 * Times the counting simulation and the redraw of the angular-distribution graph. prepareGold
 * resets a state, fills its reference data, sets the Coulomb constant for charge 79 with 25600
 * particles per tick, and marks the simulation as running. It must run before a CountingSimulation
 * is built on that state. The batch benchmark keeps its own local state. The graph benchmark fills
 * the shared scatteringState() with 60 batches before timing Zeichne.
 */
#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/windows/AngularGraph.h"

#include <benchmark/benchmark.h>

namespace {

using streuwerk::CountingSimulation;
using streuwerk::ScatteringState;

void prepareGold(ScatteringState& state) {
    state.resetToStartValues();
    state.fillReferenceData();
    state.CoulombConst = CountingSimulation::coulombConstFor(79, state);
    state.ParticlesPerTick = 25600;
    state.SimStopped = false;
}

// One timer tick of the counting simulation with the largest batch the
// speed test can choose.
void BM_SimulationBatch(benchmark::State& bench) {
    ScatteringState state;
    prepareGold(state);
    CountingSimulation simulation(state);
    // Advancing the seed by 1000 after each batch gives every timed batch a different seed.
    uint32_t seed = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(simulation.runBatch(seed));
        seed += 1000;
    }
    // One item is one particle, so the item count is iterations × 25600.
    bench.SetItemsProcessed(bench.iterations() * state.ParticlesPerTick);
}
BENCHMARK(BM_SimulationBatch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A full redraw of the angular-distribution graph after a minute of data.
void BM_GraphRedraw(benchmark::State& bench) {
    ScatteringState& state = streuwerk::scatteringState();
    prepareGold(state);
    CountingSimulation simulation(state);
    // The sixty untimed batches use seeds 1, 1001, …, 59001.
    for (int batch = 0; batch < 60; ++batch)
        simulation.runBatch(uint32_t(1000 * batch + 1));
    streuwerk::AngularGraph graph;
    // The two arguments are the graph's width and height.
    graph.resize(int(bench.range(0)), int(bench.range(1)));
    for (auto _ : bench) {
        graph.Zeichne();
        benchmark::DoNotOptimize(graph.picture.constBits());
    }
}
BENCHMARK(BM_GraphRedraw)
    ->Args({260, 700})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
