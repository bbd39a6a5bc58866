/*
 * Picks how many threads to use: at most the cores, at most one per full perThread share of the
 * work, never fewer than one.
 */
#include "orbivis/physics/ForkJoin.h"

namespace orbivis {

unsigned usefulThreads(long work, long perThread) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const long useful = std::max(1L, work / std::max(1L, perThread));
    return unsigned(std::min<long>(long(cores), useful));
}

}  // namespace orbivis
