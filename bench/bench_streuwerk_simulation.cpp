#include "streuwerk/CountingSimulation.h"

#include <benchmark/benchmark.h>

namespace {

// One timer tick of the counting simulation with the largest batch the
// speed test can choose.
void BM_SimulationBatch(benchmark::State& bench) {
    streuwerk::ScatteringState state;
    state.resetToStartValues();
    state.CoulombConst = streuwerk::CountingSimulation::coulombConstFor(79, state);
    state.ParticlesPerTick = 25600;
    state.SimStopped = false;
    streuwerk::CountingSimulation simulation(state);
    uint32_t seed = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(simulation.runBatch(seed));
        seed += 1000;
    }
    bench.SetItemsProcessed(bench.iterations() * state.ParticlesPerTick);
}
BENCHMARK(BM_SimulationBatch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
