/*
 * Tests forkJoin, which calls a function once for each part index and passes it the part count. A
 * count of zero parts is run as one part. Part zero runs on the calling thread. An exception
 * thrown by any part reaches the caller only after every other part has finished.
 */
#include "orbivis/physics/ForkJoin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orbivis {
namespace {

TEST(ForkJoin, RunsEveryPartOnceAndTellsItTheirCount) {
    for (unsigned parts : {0u, 1u, 2u, 5u}) {
        // Zero parts is expected to run as a single part with count 1.
        const unsigned expected = parts == 0 ? 1 : parts;
        // Atomic counters, because parts may run on different threads at once.
        std::vector<std::atomic<int>> runs(expected);
        std::atomic<unsigned> reportedCount{0};
        forkJoin(parts, [&](unsigned part, unsigned count) {
            ++runs[part];
            reportedCount = count;
        });
        for (unsigned part = 0; part < expected; ++part)
            EXPECT_EQ(runs[part], 1) << "part " << part << " of " << parts;
        EXPECT_EQ(reportedCount, expected);
    }
}

TEST(ForkJoin, PartZeroRunsOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    // Written only by part zero and read after forkJoin has returned.
    std::thread::id partZero;
    forkJoin(3, [&](unsigned part, unsigned) {
        if (part == 0)
            partZero = std::this_thread::get_id();
    });
    EXPECT_EQ(partZero, caller);
}

// A failing part no longer ends the program: its exception reaches the
// caller, after every other part has finished its work.
TEST(ForkJoin, AnExceptionOfAnyPartReachesTheCallerAfterAllPartsEnded) {
    for (unsigned failing : {0u, 1u, 3u}) {
        std::vector<std::atomic<bool>> finished(4);
        try {
            forkJoin(4, [&](unsigned part, unsigned) {
                if (part == failing)
                    throw std::runtime_error("part failed");
                // The sleep keeps the other parts running when the failing one throws, so an early
                // rethrow would leave their flags false.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                finished[part] = true;
            });
            // Reached only if forkJoin returned without throwing.
            ADD_FAILURE() << "no exception from part " << failing;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "part failed");
        }
        for (unsigned part = 0; part < 4; ++part) {
            if (part != failing) {
                EXPECT_TRUE(finished[part])
                    << "part " << part << " had not finished when part " << failing << " failed";
            }
        }
    }
}

}  // namespace
}  // namespace orbivis
