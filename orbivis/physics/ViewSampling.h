#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "platform/numbers/VectorState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

class DensityEnclosure;
struct EnclosureSetup;  // what the vector code of an enclosure needs

// Bounds of the plain R^2 of a point, with the conventions of
// DensityEnclosure: high = 0 an exact 0, low = 0 and high = infinity no
// bound at all.
struct RadialSquareBounds {
    double low, high;
};

// Squared distances a^2 + b^2 (pixels) first .. last - 1.
struct SquaredDistanceRange {
    int64_t first, last;
};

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

namespace orbivis {

// Fast enclosures of |psi|^2 = RadialFkt^2 * LegendreFkt^2 as the plain
// rule computes it at the point (i, j) of a picture with centre (W2, H2),
// for a = |i - W2| and b = |j - H2|: Radius = sqrt(a^2 + b^2) / P and
// CosTheta = cos(pi/2) when b = 0, else cos(arctan(a / b)).
//
// Why the enclosure holds: the radius, r^l and the Laguerre argument are
// formed with the plain kernel's operations in its order, so they have its
// bits. The rest comes from faster formulas with a bound each: e^(-r/n)
// from a polynomial (a few units in the last place from the library's exp);
// the Laguerre and Legendre recurrences with reciprocals in place of
// divisions, each with the same recurrence on absolute values (for the
// Laguerre one its bound over a band of arguments, tabled once), which
// bounds the rounding errors of the plain run and of this one; and
// cos(arctan(a / b)) as b / sqrt(a^2 + b^2) (within 1e-13 of the library's
// arc tangent and cosine), whose effect the recurrence's derivative bounds.
// The exact cosines (b = 0, a = 0) take the plain angular factor itself.
//
// low[k] <= v <= high[k] for the plain value v; high[k] = 0 means v is
// exactly 0, low[k] > 0 means v is certainly not 0. Points whose bounds the
// fast formulas cannot vouch for (far outside the radial scale, where
// values underflow) get low = 0, high = infinity: the caller computes them
// with the plain kernel.
class DensityEnclosure {
public:
    DensityEnclosure(const WaveKernel& kernel, double P);

    // The points (a[k], b[k]), k < count.
    void enclose(const int32_t* a, const int32_t* b, double* low, double* high, std::size_t count) const;
    // The same with bounds of the plain R^2 of each point given (as
    // encloseRadialSquares gives them): only the angular factor is
    // enclosed, which for l = 0 is exactly 1.
    void encloseWithRadialBounds(const int32_t* a, const int32_t* b, const double* lowR2, const double* highR2,
                                 double* low, double* high, std::size_t count) const;
    // Bounds of the radial factor alone: of the plain R^2 at the points.
    void encloseRadialSquares(const int32_t* a, const int32_t* b, RadialSquareBounds* bounds,
                              std::size_t count) const;
    // The squared distances up to largestSquared (sorted, disjoint) at
    // which the plain R^2 is certainly at most `ceiling`, by bounds of R^2
    // over bands of radii.
    std::vector<SquaredDistanceRange> quietDistances(double ceiling, int64_t largestSquared) const;

private:
    EnclosureSetup setup() const;

    WaveKernel kernel_;
    double P_;
    double angularAtRow_;     // LegendreFkt at the plain cos(pi/2) (b = 0)
    double angularAtColumn_;  // LegendreFkt at cos(arctan(0)) = 1 (a = 0)
    // The recurrences' coefficients, three a step (see the .cpp).
    std::vector<double> laguerreSteps_, legendreSteps_;
    // Bounds of the Laguerre recurrence's magnitude by bands of its
    // argument.
    std::vector<double> laguerreMagnitudes_;
};

// e^x for -700 <= x <= 0 by a polynomial; within 4 units in the last place
// of std::exp (checked by the tests over that range).
void fastExponentials(const double* x, double* result, std::size_t count);

}  // namespace orbivis
