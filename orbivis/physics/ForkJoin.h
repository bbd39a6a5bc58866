#pragma once

#include "platform/numbers/VectorState.h"

#include <algorithm>
#include <thread>
#include <vector>

// The small fork-join that the pixel loops of the views run on.
namespace orbivis {

// Pixels below which a further thread costs more than it saves.
inline constexpr long kPointsPerThread = 20000;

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
