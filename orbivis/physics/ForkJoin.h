#pragma once

#include "platform/numbers/VectorState.h"

#include <algorithm>
#include <exception>
#include <system_error>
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
// clear vector state. The parts must not wait for one another: a part whose
// thread cannot be started runs on the calling thread after part 0. An
// exception of a part is thrown here once every part has ended (part 0's
// first, else the lowest other part's).
template <typename Job>
void forkJoin(unsigned parts, const Job& job) {
    parts = std::max(parts, 1u);
    std::vector<std::exception_ptr> errors(parts);
    auto runCaught = [&job, &errors, parts](unsigned part) {
        try {
            platform::clearUpperVectorState();
            job(part, parts);
        } catch (...) {
            errors[part] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> pool;  // joined however this block ends
        std::vector<unsigned> notStarted;
        pool.reserve(parts - 1);
        for (unsigned part = 1; part < parts; ++part) {
            try {
                pool.emplace_back(runCaught, part);
            } catch (const std::system_error&) {
                notStarted.push_back(part);
            }
        }
        // Part 0 runs as the plain call it is: its exception leaves at once,
        // after the pool has joined.
        platform::clearUpperVectorState();
        job(0u, parts);
        for (unsigned part : notStarted)
            runCaught(part);
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

}  // namespace orbivis
