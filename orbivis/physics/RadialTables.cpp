#include "orbivis/physics/RadialTables.h"

#include "orbivis/physics/ForkJoin.h"
#include "orbivis/physics/RadialBatch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace orbivis {

namespace {

// Fills table[a * (maxB + 1) + b], a = 0 .. maxA, b = 0 .. maxB, with
// values symmetric in a and b: each pair with a, b <= min(maxA, maxB) is
// computed once and copied to its mirror. makeFiller() gives each thread
// its filler; filler(a, firstB, out) writes b = firstB .. maxB of column a
// to out[0 ..]. The threads take the columns as they become free; the
// calling thread runs `meanwhile` first.
template <typename T, typename MakeFiller>
void fillSymmetricTable(T* table, int maxA, int maxB, unsigned parts, const MakeFiller& makeFiller,
                        const std::function<void()>& meanwhile = {}) {
    const long rows = long(maxB) + 1, square = std::min(maxA, maxB) + 1L;
    std::atomic<long> nextColumn{0};
    forkJoin(parts, [&](unsigned part, unsigned) {
        if (part == 0 && meanwhile)
            meanwhile();
        auto filler = makeFiller();
        for (long a = nextColumn++; a <= maxA; a = nextColumn++) {
            const long firstB = a < square ? a : 0;  // b < a is copied below
            filler(a, firstB, table + a * rows + firstB);
        }
    });
    constexpr long kTile = 64;  // transposed copy tile by tile, cache-friendly
    for (long a0 = 0; a0 < square; a0 += kTile)
        for (long b0 = 0; b0 <= a0; b0 += kTile)
            for (long a = a0; a < std::min(a0 + kTile, square); ++a)
                for (long b = b0; b < std::min(b0 + kTile, a); ++b)
                    table[std::size_t(a * rows + b)] = table[std::size_t(b * rows + a)];
}

}  // namespace

std::vector<double> radialSquareTable(const WaveKernel& kernel, int maxA, int maxB, double P, unsigned parts) {
    const long rows = long(maxB) + 1;
    std::vector<double> table(std::size_t((long(maxA) + 1) * rows));
    fillSymmetricTable(table.data(), maxA, maxB, parts, [&] {
        return [&, radius = std::vector<double>(std::size_t(rows))](long a, long firstB, double* out) mutable {
            const long count = rows - firstB;
            for (long b = firstB; b < rows; ++b) {
                const int32_t squared = int32_t(b * b + a * a);
                radius[std::size_t(b - firstB)] = std::sqrt(double(squared)) / P;
            }
            radialFktBatch(kernel, radius.data(), out, std::size_t(count));
            for (long k = 0; k < count; ++k)
                out[k] = out[k] * out[k];
        };
    });
    return table;
}

void encloseRadialColumn(const DensityEnclosure& enclosure, int32_t a, int32_t firstB, int32_t lastB,
                         const std::vector<SquaredDistanceRange>& quiet, RadialSquareBounds quietBounds,
                         RadialSquareBounds* out, std::vector<int32_t>& scratchA, std::vector<int32_t>& scratchB) {
    forEachRowRun(a, firstB, lastB, quiet, [&](int64_t from, int64_t to, bool isQuiet) {
        RadialSquareBounds* first = out + (from - firstB);
        const auto count = std::size_t(to - from);
        if (isQuiet) {
            std::fill(first, first + count, quietBounds);
            return;
        }
        scratchA.assign(count, a);
        scratchB.resize(count);
        std::iota(scratchB.begin(), scratchB.end(), int32_t(from));
        enclosure.encloseRadialSquares(scratchA.data(), scratchB.data(), first, count);
    });
}

std::unique_ptr<RadialSquareBounds[]> radialSquareBoundsTable(const DensityEnclosure& enclosure, int maxA, int maxB,
                                                              const std::vector<SquaredDistanceRange>& quiet,
                                                              RadialSquareBounds quietBounds, unsigned parts,
                                                              const std::function<void()>& meanwhile) {
    const long rows = long(maxB) + 1;
    // Every entry is written below: no need to clear the table first.
    auto table = std::make_unique_for_overwrite<RadialSquareBounds[]>(std::size_t((long(maxA) + 1) * rows));
    fillSymmetricTable(
        table.get(), maxA, maxB, parts,
        [&] {
            return [&, a = std::vector<int32_t>(), b = std::vector<int32_t>()](long column, long firstB,
                                                                               RadialSquareBounds* out) mutable {
                encloseRadialColumn(enclosure, int32_t(column), int32_t(firstB), maxB, quiet, quietBounds, out, a, b);
            };
        },
        meanwhile);
    return table;
}

namespace {

// The smallest b >= 0 with b^2 >= value.
int64_t firstRootAtLeast(int64_t value) {
    if (value <= 0)
        return 0;
    auto root = int64_t(std::ceil(std::sqrt(double(value))));
    while (root > 0 && (root - 1) * (root - 1) >= value)
        --root;
    while (root * root < value)
        ++root;
    return root;
}

}  // namespace

void forEachRowRun(int64_t a, int64_t firstB, int64_t lastB, const std::vector<SquaredDistanceRange>& quiet,
                   const std::function<void(int64_t, int64_t, bool)>& visit) {
    int64_t next = firstB;
    const int64_t columnSquare = a * a;
    // The ranges that end beyond the first row's squared distance.
    auto range = std::upper_bound(quiet.begin(), quiet.end(), columnSquare + firstB * firstB,
                                  [](int64_t squared, const SquaredDistanceRange& r) { return squared < r.last; });
    for (; range != quiet.end() && next <= lastB; ++range) {
        const int64_t from = std::max(next, firstRootAtLeast(range->first - columnSquare));
        const int64_t to = std::min(lastB + 1, firstRootAtLeast(range->last - columnSquare));
        if (from >= to)
            continue;
        if (next < from)
            visit(next, from, false);
        visit(from, to, true);
        next = to;
    }
    if (next <= lastB)
        visit(next, lastB + 1, false);
}

}  // namespace orbivis
