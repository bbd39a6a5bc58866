#pragma once

#include "orbivis/physics/DensityEnclosure.h"
#include "orbivis/physics/WaveKernel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Tables of R^2, exact or bounded, over the quarter of a picture, filled on
// several threads; and the runs of rows that the quiet distances pass over.
namespace orbivis {

// R^2 at the radii sqrt(a^2 + b^2) / P for a = 0 .. maxA, b = 0 .. maxB
// (table[a * (maxB + 1) + b]), with the plain kernel's bits. The radii are
// symmetric in a and b, so each pair with a, b <= min(maxA, maxB) is
// evaluated once and copied to its mirror. Spread over `parts` threads.
std::vector<double> radialSquareTable(const WaveKernel& kernel, int maxA, int maxB, double P, unsigned parts);

// Calls visit(from, to, quiet) for the runs of rows b = from .. to - 1 that
// make up b = firstB .. lastB of column a, in order; quiet runs are those
// whose squared distances a^2 + b^2 lie in one of the sorted `quiet`
// ranges.
void forEachRowRun(int64_t a, int64_t firstB, int64_t lastB, const std::vector<SquaredDistanceRange>& quiet,
                   const std::function<void(int64_t, int64_t, bool)>& visit);

// Bounds of R^2 for b = firstB .. lastB of column a into out[0 ..]:
// quietBounds for the quiet rows, DensityEnclosure::encloseRadialSquares's
// for the others. The scratch vectors are reused from call to call.
void encloseRadialColumn(const DensityEnclosure& enclosure, int32_t a, int32_t firstB, int32_t lastB,
                         const std::vector<SquaredDistanceRange>& quiet, RadialSquareBounds quietBounds,
                         RadialSquareBounds* out, std::vector<int32_t>& scratchA, std::vector<int32_t>& scratchB);

// radialSquareTable with bounds of R^2 (encloseRadialColumn) in place of
// its plain values. `meanwhile` runs first on the calling thread while the
// others begin.
std::unique_ptr<RadialSquareBounds[]> radialSquareBoundsTable(const DensityEnclosure& enclosure, int maxA, int maxB,
                                                              const std::vector<SquaredDistanceRange>& quiet,
                                                              RadialSquareBounds quietBounds, unsigned parts,
                                                              const std::function<void()>& meanwhile = {});

}  // namespace orbivis
