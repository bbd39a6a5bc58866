#pragma once

#include "orbivis/WaveKernel.h"
#include "platform/VectorState.h"

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// Sampling helpers of the dot-intensity, colored and 3-D views: the kernel evaluated for
// many radii at once with the plain kernel's bits, the maxima scans, and a
// small fork-join for the pixel loops.
namespace orbivis {

// RadialFkt at radius[k] for k < count: the same operations in the same
// order as WaveKernel::RadialFkt, so every result has its bits, with
// several Laguerre recurrences running side by side.
void radialFktBatch(const WaveKernel& kernel, const double* radius, double* result, std::size_t count);

// Pixels below which a further thread costs more than it saves.
inline constexpr long kPointsPerThread = 20000;

// R^2 at the radii sqrt(a^2 + b^2) / P for a = 0 .. maxA, b = 0 .. maxB
// (table[a * (maxB + 1) + b]), with the plain kernel's bits. The radii are
// symmetric in a and b, so each pair with a, b <= min(maxA, maxB) is
// evaluated once and copied to its mirror. Spread over `parts` threads.
std::vector<double> radialSquareTable(const WaveKernel& kernel, int maxA, int maxB, double P, unsigned parts);

// Largest R^2 over r = start, start + 0.01, ... (the radius accumulated
// step by step) until r > rmax; `evaluations` counts the kernel calls.
double radialSquareMaximum(const WaveKernel& kernel, double start, double rmax, long& evaluations);

// Largest square of the angular factor over theta = 0, 0.03, ... up to 3.5;
// `finalAngle` receives the first angle beyond 3.5, where the scan stops.
double angularSquareMaximum(WaveKernel kernel, long& evaluations, double* finalAngle = nullptr);

// Threads worth using for `work` units of which one thread should get at
// least `perThread`.
unsigned usefulThreads(long work, long perThread);

// Runs job(part, parts) for part = 0 .. parts-1 on `parts` threads, part 0
// on the calling thread, and waits for all; every thread starts with a
// clear vector state.
template <typename Job>
void forkJoin(unsigned parts, const Job& job) {
    parts = std::max(parts, 1u);
    std::vector<std::thread> pool;
    pool.reserve(parts - 1);
    for (unsigned part = 1; part < parts; ++part)
        pool.emplace_back([&job, part, parts] {
            platform::clearUpperVectorState();
            job(part, parts);
        });
    platform::clearUpperVectorState();
    job(0u, parts);
    for (std::thread& worker : pool)
        worker.join();
}

}  // namespace orbivis
