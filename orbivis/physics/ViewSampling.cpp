#include "orbivis/physics/ViewSampling.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <limits>
#include <numeric>
#include <ranges>

namespace orbivis {

namespace {

constexpr std::size_t kLanes = 16;  // recurrences run side by side

// One group of up to kLanes radii; lanes beyond `count` repeat the last.
// The wide variant runs the recurrences on AVX2 registers; without FMA, so
// every operation is the plain one and the bits are the same.
__attribute__((target_clones("avx2", "default"))) void radialGroup(const WaveKernel& kernel, const double* radius, double* result, std::size_t count) {
    const int n = kernel.n, l = kernel.l;
    const int LaguerreGrad = n - l - 1;
    double r[kLanes], x[kLanes], alt[kLanes], akt[kLanes], neu[kLanes];
    for (std::size_t q = 0; q < kLanes; ++q) {
        r[q] = radius[std::min(q, count - 1)];
        x[q] = (2.0 * r[q]) / n;
        alt[q] = 1.0;
        akt[q] = double(2 * (l + 1)) - x[q];
        neu[q] = LaguerreGrad == 0 ? alt[q] : akt[q];
    }
    for (int i = 1; i < LaguerreGrad; ++i) {
        const double a = double(2 * (i + l + 1)), b = double(2 * l + i + 1), c = double(i + 1);
        for (std::size_t q = 0; q < kLanes; ++q) {
            neu[q] = ((a - x[q]) * akt[q] - b * alt[q]) / c;
            alt[q] = akt[q];
            akt[q] = neu[q];
        }
    }
    // r^l as Potenz forms it for a whole exponent: square and multiply.
    double power[kLanes], base[kLanes];
    for (std::size_t q = 0; q < kLanes; ++q) {
        power[q] = 1.0;
        base[q] = r[q];
    }
    for (int bits = l; bits > 0; bits >>= 1) {
        for (std::size_t q = 0; q < kLanes; ++q) {
            if (bits & 1)
                power[q] *= base[q];
            base[q] *= base[q];
        }
    }
    for (std::size_t q = 0; q < count; ++q)
        result[q] = std::exp(-r[q] / n) * power[q] * neu[q];
}

}  // namespace

void radialFktBatch(const WaveKernel& kernel, const double* radius, double* result, std::size_t count) {
    if (!kernel.valid()) {
        std::fill(result, result + count, 0.0);
        return;
    }
    for (std::size_t done = 0; done < count; done += kLanes)
        radialGroup(kernel, radius + done, result + done, std::min(kLanes, count - done));
}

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
    fillSymmetricTable(table.get(), maxA, maxB, parts, [&] {
        return [&, a = std::vector<int32_t>(), b = std::vector<int32_t>()](
                   long column, long firstB, RadialSquareBounds* out) mutable {
            encloseRadialColumn(enclosure, int32_t(column), int32_t(firstB), maxB, quiet, quietBounds, out, a, b);
        };
    }, meanwhile);
    return table;
}

double radialSquareMaximum(const WaveKernel& kernel, double start, double rmax, long& evaluations) {
    platform::clearUpperVectorState();
    constexpr std::size_t kChunk = 512;
    double radius[kChunk], R[kChunk];
    double maximum = 0.0;
    double Radius = start;
    bool more = true;
    while (more) {
        std::size_t count = 0;
        while (more && count < kChunk) {
            radius[count++] = Radius;
            Radius = Radius + 0.01;
            more = !(Radius > rmax);
        }
        radialFktBatch(kernel, radius, R, count);
        for (std::size_t k = 0; k < count; ++k) {
            const double v = R[k] * R[k];
            if (v > maximum)
                maximum = v;
        }
        evaluations += long(count);
    }
    return maximum;
}

double angularSquareMaximum(WaveKernel kernel, long& evaluations, double* finalAngle) {
    double maximum = 0.0;
    double Winkel = 0.0;
    do {
        kernel.CosTheta = std::cos(Winkel);
        const double P = kernel.LegendreFkt();
        const double v = P * P;
        if (v > maximum)
            maximum = v;
        ++evaluations;
        Winkel = Winkel + 0.03;
    } while (!(Winkel > 3.5));
    if (finalAngle)
        *finalAngle = Winkel;
    return maximum;
}

unsigned usefulThreads(long work, long perThread) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const long useful = std::max(1L, work / std::max(1L, perThread));
    return unsigned(std::min<long>(long(cores), useful));
}

}  // namespace orbivis

namespace orbivis {

// What every group of an enclosure needs: the kernel, the scale, the
// plain angular factors of the exact cosines (b = 0 and a = 0), and the
// recurrences' coefficients, formed once: for each Laguerre step
// 2(i+l+1), 2l+i+1 and 1/(i+1), then for each Legendre step 2j+1, |m|+j
// and 1/(j-|m|+1).
struct EnclosureSetup {
    const WaveKernel& kernel;
    double P;
    double angularAtRow;
    double angularAtColumn;
    const double* laguerreSteps;
    const double* legendreSteps;
    // Bounds of the Laguerre recurrence's magnitude by bands of its
    // argument (see laguerreMagnitudeBands).
    const double* laguerreMagnitudes;
};

namespace {

constexpr double kUnitRoundoff = 1.1102230246251565e-16;  // 2^-53
// |library cos(arctan(a / b)) - b / sqrt(a^2 + b^2)|: a few 1e-16 from the
// rounding of a / b, of the arc tangent, the cosine and the quotient;
// taken a hundred times larger.
constexpr double kCosineSlack = 1e-13;
// Relative distance of the enclosed R^2 from the plain R^2 beyond the
// Laguerre bound: the exponential's error (taken 16 units) and the
// roundings of the products and the square.
constexpr double kRadialSquareSlack = 64.0 * kUnitRoundoff;
// Below this e^(-r/n) and R^2 the enclosure's relative bounds are not
// trusted (subnormal numbers lose relative precision).
constexpr double kSmallestExponent = -660.0;
constexpr double kSmallestTrusted = 1e-250;
// The Laguerre argument x = 2r/n of every trusted point lies in
// 0 .. kLargestX (there -r/n = kSmallestExponent), cut into bands.
constexpr double kLargestX = -2.0 * kSmallestExponent;
constexpr int kMagnitudeBands = 8192;
constexpr double kBandsPerX = kMagnitudeBands / kLargestX;

constexpr std::size_t kEnclosureLanes = 4;  // points side by side
// Groups side by side for the radial factor alone: its recurrence is a
// chain of dependent operations, which more lanes overlap.
constexpr std::size_t kRadialGroups = 2;
constexpr std::size_t kRadialLanes = kRadialGroups * kEnclosureLanes;
// The lanes as one value of the compiler's vector extension, so the
// arithmetic below runs on whole vector registers: the operations are the
// IEEE ones of the scalar code, lane by lane.
using Lanes = double __attribute__((vector_size(8 * kEnclosureLanes)));
using IntLanes = int32_t __attribute__((vector_size(4 * kEnclosureLanes)));
using BitLanes = int64_t __attribute__((vector_size(8 * kEnclosureLanes)));

// Correctly rounded square roots, as std::sqrt gives them.
// (Vectors go in and out by reference: passing them by value would depend
// on the instruction set.)
// The halves are taken apart and put together by shuffles, not through
// memory: a wide load of two narrow stores stalls the processor.
inline void squareRoot(const Lanes& x, Lanes& root) {
    static_assert(kEnclosureLanes == 4);
    const __m128d low = _mm_sqrt_pd(__builtin_shufflevector(x, x, 0, 1));
    const __m128d high = _mm_sqrt_pd(__builtin_shufflevector(x, x, 2, 3));
    root = __builtin_shufflevector(low, high, 0, 1, 2, 3);
}

// e^x for x >= -708 by x = k ln 2 + t, |t| <= ln 2 / 2, and the Taylor
// polynomial of degree 13 in t (its remainder is below 2^-60); 2^k is
// built from its bits.
template <typename T, typename Bits>
inline void polynomialExp(const T& x, T& result) {
    constexpr double kLog2e = 1.4426950408889634, kShifter = 6755399441055744.0;  // 1.5 * 2^52
    constexpr double kLn2High = 0.6931471803691238, kLn2Low = 1.9082149292705877e-10;
    const T shifted = x * kLog2e + kShifter;
    const T k = shifted - kShifter;
    const T t = (x - k * kLn2High) - k * kLn2Low;
    // The polynomial by pairs of terms and powers of t (a shorter chain of
    // dependent operations than one term after the other).
    const T t2 = t * t;
    const T t4 = t2 * t2;
    const T t8 = t4 * t4;
    const T q0 = t + 1.0, q1 = t * (1.0 / 6.0) + 0.5;
    const T q2 = t * (1.0 / 120.0) + 1.0 / 24.0, q3 = t * (1.0 / 5040.0) + 1.0 / 720.0;
    const T q4 = t * (1.0 / 362880.0) + 1.0 / 40320.0, q5 = t * (1.0 / 39916800.0) + 1.0 / 3628800.0;
    const T q6 = t * (1.0 / 6227020800.0) + 1.0 / 479001600.0;
    const T r0 = q1 * t2 + q0, r1 = q3 * t2 + q2, r2 = q5 * t2 + q4;
    const T s0 = r1 * t4 + r0, s1 = q6 * t4 + r2;
    const T p = s1 * t8 + s0;
    // The low bits of `shifted` hold k.
    Bits kBits;
    std::memcpy(&kBits, &shifted, sizeof kBits);
    kBits = ((kBits - std::bit_cast<int64_t>(kShifter)) + 1023) << 52;
    T scale;
    std::memcpy(&scale, &kBits, sizeof scale);
    result = p * scale;
}

// Bounds of the plain R^2 at the distances d of G groups: e^(-r/n) fast,
// r^l as RadialFkt forms it, and the Laguerre recurrence with reciprocals
// in place of its divisions, with a bound of its rounding errors (from the
// same recurrence on absolute values, tabled by bands of x) for the plain
// run and this one. exactZero marks lanes where the plain R is exactly 0;
// trusted those whose bounds hold (see kSmallestExponent). The groups'
// recurrences run side by side, so their chains of operations overlap.
// The plain radius r = d / P and Laguerre argument x = 2r / n.
__attribute__((always_inline)) inline void radialArguments(const EnclosureSetup& setup, const Lanes& d, Lanes& r,
                                                           Lanes& laguerreX) {
    r = d / setup.P;
    laguerreX = (2.0 * r) / double(setup.kernel.n);
}

// The band of x in the tables by bands (x beyond kLargestX, or NaN, in the
// last band).
__attribute__((always_inline)) inline int bandOf(double laguerreX) {
    const double clamped = laguerreX >= 0.0 ? (laguerreX < kLargestX ? laguerreX : kLargestX) : kLargestX;
    return int(clamped * kBandsPerX);
}

template <std::size_t G>
__attribute__((always_inline)) inline void encloseRadialSquares(const EnclosureSetup& setup, const Lanes (&rIn)[G],
                                                                const Lanes (&laguerreX)[G], Lanes (&lowR2)[G],
                                                                Lanes (&highR2)[G], BitLanes (&exactZero)[G],
                                                                BitLanes (&trusted)[G]) {
    const WaveKernel& kernel = setup.kernel;
    const int n = kernel.n, l = kernel.l;
    const int LaguerreGrad = n - l - 1;
    const Lanes one = rIn[0] * 0.0 + 1.0, zero = rIn[0] * 0.0;
    Lanes ePower[G], alt[G], akt[G], neu[G];
    for (std::size_t g = 0; g < G; ++g) {
        const Lanes r = rIn[g];
        const Lanes x = -0.5 * laguerreX[g];  // -r/n: halving is exact
        trusted[g] = x >= kSmallestExponent;
        const Lanes exponent = trusted[g] ? x : kSmallestExponent;
        Lanes e;
        polynomialExp<Lanes, BitLanes>(exponent, e);
        Lanes power = one, base = r;
        for (int bits = l; bits > 0; bits >>= 1) {
            if (bits & 1)
                power *= base;
            base *= base;
        }
        ePower[g] = e * power;
        alt[g] = one;
        akt[g] = double(2 * (l + 1)) - laguerreX[g];
        neu[g] = LaguerreGrad == 0 ? alt[g] : akt[g];
        // A zero power, or a zero Laguerre value of degree <= 1, is the
        // plain one: R is exactly 0.
        exactZero[g] = (power == 0.0) | ((LaguerreGrad <= 1 ? neu[g] : one) == 0.0);
    }
    for (int i = 1; i < LaguerreGrad; ++i) {
        const double* step = setup.laguerreSteps + 3 * (i - 1);
        const double cb = step[1], inverse = step[2];
        for (std::size_t g = 0; g < G; ++g) {
            neu[g] = ((step[0] - laguerreX[g]) * akt[g] - cb * alt[g]) * inverse;
            alt[g] = akt[g];
            akt[g] = neu[g];
        }
    }
    for (std::size_t g = 0; g < G; ++g) {
        // Up to degree 1 the value is the plain one; beyond, 10 units a step
        // of the recurrence's magnitude, bounded for the band of x.
        Lanes magnitude = zero;
        if (LaguerreGrad > 1)
            for (std::size_t q = 0; q < kEnclosureLanes; ++q)
                magnitude[q] = setup.laguerreMagnitudes[bandOf(laguerreX[g][q])];
        const Lanes laguerreSlack =
            LaguerreGrad <= 1 ? zero : (20.0 * LaguerreGrad * kUnitRoundoff) * magnitude;
        const Lanes laguerreSize = neu[g] < 0.0 ? -neu[g] : neu[g];
        const Lanes lowR = ePower[g] * (laguerreSize - laguerreSlack > 0.0 ? laguerreSize - laguerreSlack : 0.0);
        const Lanes highR = ePower[g] * (laguerreSize + laguerreSlack);
        lowR2[g] = lowR * lowR * (1.0 - kRadialSquareSlack);
        highR2[g] = highR * highR * (1.0 + kRadialSquareSlack);
    }
}

// The distances sqrt(a^2 + b^2) of a group, correctly rounded.
__attribute__((always_inline)) inline void groupDistances(const int32_t* aIn, const int32_t* bIn, IntLanes& a,
                                                          IntLanes& b, Lanes& d) {
    std::memcpy(&a, aIn, sizeof a);
    std::memcpy(&b, bIn, sizeof b);
    const IntLanes squared = b * b + a * a;
    squareRoot(__builtin_convertvector(squared, Lanes), d);
}

// DensityEnclosure::encloseRadialSquares for kRadialGroups groups.
__attribute__((always_inline)) inline void encloseRadialGroups(const EnclosureSetup& setup, const int32_t* aIn,
                                                               const int32_t* bIn, RadialSquareBounds* out) {
    IntLanes a, b;
    Lanes d, r[kRadialGroups], laguerreX[kRadialGroups], lowR2[kRadialGroups], highR2[kRadialGroups];
    BitLanes exactZero[kRadialGroups], trusted[kRadialGroups];
    for (std::size_t g = 0; g < kRadialGroups; ++g) {
        groupDistances(aIn + g * kEnclosureLanes, bIn + g * kEnclosureLanes, a, b, d);
        radialArguments(setup, d, r[g], laguerreX[g]);
    }
    encloseRadialSquares(setup, r, laguerreX, lowR2, highR2, exactZero, trusted);
    // As for v below: exact zeros stay 0, any other bound at least the
    // smallest trusted value.
    for (std::size_t g = 0; g < kRadialGroups; ++g) {
        const Lanes zero = r[g] * 0.0;
        const Lanes lowOut = trusted[g] & (lowR2[g] >= kSmallestTrusted) ? lowR2[g] : zero;
        const Lanes highOut =
            trusted[g] ? (exactZero[g] ? zero : (highR2[g] > kSmallestTrusted ? highR2[g] : kSmallestTrusted))
                       : std::numeric_limits<double>::infinity();
        for (std::size_t q = 0; q < kEnclosureLanes; ++q)
            out[g * kEnclosureLanes + q] = {lowOut[q], highOut[q]};
    }
}

// DensityEnclosure::enclose for one group of kEnclosureLanes points.
// With kGivenRadial, bounds of the plain R^2 of the points are given
// (lowIn, highIn; high = 0 an exact 0, high = infinity no bound), and
// only the angular factor is enclosed.
template <bool kGivenRadial>
__attribute__((always_inline)) inline void encloseGroup(const EnclosureSetup& setup, const int32_t* aIn,
                                                        const int32_t* bIn, const double* lowIn,
                                                        const double* highIn, double* low, double* high) {
    const WaveKernel& kernel = setup.kernel;
    const double angularAtRow = setup.angularAtRow, angularAtColumn = setup.angularAtColumn;
    const int l = kernel.l, absM = std::abs(int(kernel.m));
    IntLanes a, b;
    Lanes d;
    groupDistances(aIn, bIn, a, b, d);
    const Lanes one = d * 0.0 + 1.0, zero = d * 0.0;
    Lanes lowR2, highR2, base, alt, akt, neu, magnitude, oldMagnitude;
    BitLanes exactZero, trusted;
    if constexpr (kGivenRadial) {
        std::memcpy(&lowR2, lowIn, sizeof lowR2);
        std::memcpy(&highR2, highIn, sizeof highR2);
        exactZero = highR2 == 0.0;
        trusted = highR2 != std::numeric_limits<double>::infinity();
    } else {
        Lanes groupR[1], groupX[1], groupLow[1], groupHigh[1];
        BitLanes groupZero[1], groupTrusted[1];
        radialArguments(setup, d, groupR[0], groupX[0]);
        encloseRadialSquares(setup, groupR, groupX, groupLow, groupHigh, groupZero, groupTrusted);
        lowR2 = groupLow[0];
        highR2 = groupHigh[0];
        exactZero = groupZero[0];
        trusted = groupTrusted[0];
    }

    // Angular factor at c = b / d, with bounds of its rounding errors
    // (magnitude) and of its slope (derivative) by the same recurrence.
    Lanes Y = one, slack = zero;  // l = 0: exactly 1 whatever the angle
    BitLanes exactCosineZero = exactZero & 0;
    if (l != 0) {
        const Lanes bLanes = __builtin_convertvector(b, Lanes);
        const BitLanes exactCosine = __builtin_convertvector((a == 0) | (b == 0), BitLanes);
        // cos and sin of arctan(a / b) are b / d and a / d; the exact
        // cosines' lanes are replaced below.
        const Lanes inverseD = 1.0 / d;
        const Lanes c = exactCosine ? one * 0.5 : bLanes * inverseD;
        const Lanes s = exactCosine ? one * 0.8660254037844386 : __builtin_convertvector(a, Lanes) * inverseD;
        const Lanes inverseSquareS = 1.0 / (s * s);
        Lanes start = one;
        base = s;
        for (int bits = absM; bits > 0; bits >>= 1) {
            if (bits & 1)
                start *= base;
            base *= base;
        }
        alt = zero;
        akt = start;
        neu = start;
        magnitude = start;
        oldMagnitude = zero;
        Lanes slope = double(absM) * c * start * inverseSquareS, oldSlope = zero;  // d(s^m)/dc
        for (int j = absM; j < l; ++j) {
            const double* step = setup.legendreSteps + 3 * (j - absM);
            const double ca = step[0], cb = step[1], inverse = step[2];
            neu = (ca * c * akt - cb * alt) * inverse;
            alt = akt;
            akt = neu;
            const Lanes nextSlope = (ca * (magnitude + c * slope) + cb * oldSlope) * inverse;
            oldSlope = slope;
            slope = nextSlope;
            const Lanes nextMagnitude = (ca * c * magnitude + cb * oldMagnitude) * inverse;
            oldMagnitude = magnitude;
            magnitude = nextMagnitude;
        }
        // Relative error of the plain s (from 1 - c^2; this s = a / d is
        // within 2 units of the true sine) and of s^m, then 6 units a step
        // of the recurrence; for the plain run and this one, and the slope
        // over the cosine's slack.
        const Lanes sError = 1.5 * kUnitRoundoff * inverseSquareS + 2.0 * kUnitRoundoff;
        const Lanes relative = double(absM) * sError + (2.0 * absM + 2.0 + 6.0 * (l - absM)) * kUnitRoundoff;
        const Lanes bound = 2.0 * (2.0 * relative * magnitude + slope * kCosineSlack);
        const BitLanes row = __builtin_convertvector(b == 0, BitLanes);
        Y = exactCosine ? (row ? one * angularAtRow : one * angularAtColumn) : neu;
        slack = exactCosine ? zero : bound;
        exactCosineZero = exactCosine & (Y == 0.0);
    }

    const Lanes size = Y < 0.0 ? -Y : Y;
    const Lanes lowY = size - slack > 0.0 ? size - slack : 0.0, highY = size + slack;
    const Lanes lowV = lowR2 * (lowY * lowY) * (1.0 - 4.0 * kUnitRoundoff);
    const Lanes highV = highR2 * (highY * highY) * (1.0 + 4.0 * kUnitRoundoff);
    // Exact zeros stay 0; any other value at least the smallest trusted one,
    // so a tiny or underflowing bound never passes for an exact 0.
    const BitLanes zeroV = exactZero | (exactCosineZero);
    const Lanes lowOut = trusted & (lowV >= kSmallestTrusted) ? lowV : 0.0;
    const Lanes highOut = trusted ? (zeroV ? zero : (highV > kSmallestTrusted ? highV : kSmallestTrusted))
                                  : std::numeric_limits<double>::infinity();
    std::memcpy(low, &lowOut, sizeof lowOut);
    std::memcpy(high, &highOut, sizeof highOut);
}

// Copies the lanes of `in` from `done` on into `out`, the lanes past
// `count` padded with copies of the last one.
template <std::size_t kWidth, typename T>
__attribute__((always_inline)) inline void padLanes(const T* in, std::size_t done, std::size_t count, T* out) {
    for (std::size_t q = 0; q < kWidth; ++q)
        out[q] = in[std::min(done + q, count - 1)];
}

// All groups of DensityEnclosure::enclose on the given instruction set. No
// fused multiply-add may appear here (it would change the plain bits), so
// the wide variant is AVX2 alone. (Everything here is inlined into the
// cloned functions below: a lambda or a call would fall back to the
// default instruction set.)
template <bool kGivenRadial>
__attribute__((always_inline)) inline void encloseGroups(const EnclosureSetup& setup, const int32_t* a,
                                                         const int32_t* b, const double* lowR2, const double* highR2,
                                                         double* low, double* high, std::size_t count) {
    std::size_t done = 0;
    for (; done + kEnclosureLanes <= count; done += kEnclosureLanes)
        encloseGroup<kGivenRadial>(setup, a + done, b + done, kGivenRadial ? lowR2 + done : nullptr,
                                   kGivenRadial ? highR2 + done : nullptr, low + done, high + done);
    if (done == count)
        return;
    int32_t lastA[kEnclosureLanes], lastB[kEnclosureLanes];
    double lastLowR2[kEnclosureLanes] = {}, lastHighR2[kEnclosureLanes] = {};
    double lastLow[kEnclosureLanes], lastHigh[kEnclosureLanes];
    padLanes<kEnclosureLanes>(a, done, count, lastA);
    padLanes<kEnclosureLanes>(b, done, count, lastB);
    if (kGivenRadial) {
        padLanes<kEnclosureLanes>(lowR2, done, count, lastLowR2);
        padLanes<kEnclosureLanes>(highR2, done, count, lastHighR2);
    }
    encloseGroup<kGivenRadial>(setup, lastA, lastB, lastLowR2, lastHighR2, lastLow, lastHigh);
    std::copy(lastLow, lastLow + (count - done), low + done);
    std::copy(lastHigh, lastHigh + (count - done), high + done);
}

__attribute__((target_clones("avx2", "default"))) void encloseAll(const EnclosureSetup& setup, const int32_t* a,
                                                                  const int32_t* b, const double* lowR2,
                                                                  const double* highR2, double* low, double* high,
                                                                  std::size_t count) {
    if (lowR2)
        encloseGroups<true>(setup, a, b, lowR2, highR2, low, high, count);
    else
        encloseGroups<false>(setup, a, b, nullptr, nullptr, low, high, count);
}

__attribute__((target_clones("avx2", "default"))) void encloseRadialAll(const EnclosureSetup& setup,
                                                                        const int32_t* a, const int32_t* b,
                                                                        RadialSquareBounds* out, std::size_t count) {
    std::size_t done = 0;
    for (; done + kRadialLanes <= count; done += kRadialLanes)
        encloseRadialGroups(setup, a + done, b + done, out + done);
    if (done == count)
        return;
    int32_t lastA[kRadialLanes], lastB[kRadialLanes];
    RadialSquareBounds last[kRadialLanes];
    padLanes<kRadialLanes>(a, done, count, lastA);
    padLanes<kRadialLanes>(b, done, count, lastB);
    encloseRadialGroups(setup, lastA, lastB, last);
    std::copy(last, last + (count - done), out + done);
}

// For each band [k, k + 1] / kBandsPerX of x (k = 0 .. kMagnitudeBands,
// the last for x = kLargestX itself), a bound of the magnitude recurrence
// m_i+1 = (|2(i+l+1) - x| m_i + (2l+i+1) m_i-1) / (i+1) over the band. Its
// coefficients are not negative, so the recurrence with each |factor| at
// its largest over the band (at one of the band's ends) bounds it; the
// band is widened a little, as a computed x may fall into a neighbour.
std::vector<double> laguerreMagnitudeBands(int l, int degree, const std::vector<double>& steps) {
    std::vector<double> bands;
    if (degree <= 1)
        return bands;
    bands.resize(std::size_t(kMagnitudeBands) + 1);
    for (int k = 0; k <= kMagnitudeBands; ++k) {
        const double low = k / kBandsPerX - 1e-9, high = (k + 1) / kBandsPerX + 1e-9;
        auto largest = [&](double c) { return std::max(std::fabs(c - low), std::fabs(c - high)); };
        double oldMagnitude = 1.0, magnitude = largest(double(2 * (l + 1)));
        for (int i = 1; i < degree; ++i) {
            const double* step = steps.data() + 3 * (i - 1);
            const double next = (largest(step[0]) * magnitude + step[1] * oldMagnitude) * step[2];
            oldMagnitude = magnitude;
            magnitude = next;
        }
        // Against this computation's own rounding.
        bands[std::size_t(k)] = magnitude * (1.0 + 1e-10);
    }
    return bands;
}

// For each band of laguerreMagnitudeBands, a bound of the plain R^2 =
// (e^(-r/n) r^l L)^2 over the band: e^(-r/n) at its smallest r, r^l at its
// largest, and |L| bounded by the magnitude recurrence (which bounds |L|
// as it bounds the rounding errors); the factor covers the roundings of the
// plain run. Infinity for the last band, which holds every x beyond.
std::vector<double> radialBandCeilings(int n, int l, int degree, const std::vector<double>& magnitudes) {
    std::vector<double> ceilings(std::size_t(kMagnitudeBands) + 1, std::numeric_limits<double>::infinity());
    for (int k = 0; k < kMagnitudeBands; ++k) {
        const double low = std::max(0.0, k / kBandsPerX - 1e-9), high = (k + 1) / kBandsPerX + 1e-9;
        double laguerre = 1.0;
        if (degree == 1)
            laguerre = std::max(std::fabs(2.0 * (l + 1) - low), std::fabs(2.0 * (l + 1) - high));
        else if (degree > 1)
            laguerre = magnitudes[std::size_t(k)];
        double power = 1.0;
        for (int factor = 0; factor < l; ++factor)
            power *= 0.5 * n * high;
        const double R = std::exp(-0.5 * low) * power * laguerre;
        ceilings[std::size_t(k)] = R * R * (1.0 + 1e-9);
    }
    return ceilings;
}

}  // namespace

void fastExponentials(const double* x, double* result, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        polynomialExp<double, int64_t>(x[k], result[k]);
}

DensityEnclosure::DensityEnclosure(const WaveKernel& kernel, double P) : kernel_(kernel), P_(P) {
    WaveKernel plain = kernel;
    plain.CosTheta = std::cos(1.5707963267948966);
    angularAtRow_ = plain.LegendreFkt();
    plain.CosTheta = std::cos(std::atan(-0.0));
    angularAtColumn_ = plain.LegendreFkt();
    const int l = kernel.l, absM = std::abs(int(kernel.m));
    for (int i = 1; i < kernel.n - l - 1; ++i)
        laguerreSteps_.insert(laguerreSteps_.end(), {double(2 * (i + l + 1)), double(2 * l + i + 1), 1.0 / double(i + 1)});
    laguerreMagnitudes_ = laguerreMagnitudeBands(l, kernel.n - l - 1, laguerreSteps_);
    for (int j = absM; j < l; ++j)
        legendreSteps_.insert(legendreSteps_.end(),
                              {double(2 * j + 1), double(absM + j), 1.0 / double(j - absM + 1)});
}

EnclosureSetup DensityEnclosure::setup() const {
    return {kernel_,          P_, angularAtRow_, angularAtColumn_, laguerreSteps_.data(), legendreSteps_.data(),
            laguerreMagnitudes_.data()};
}

void DensityEnclosure::enclose(const int32_t* a, const int32_t* b, double* low, double* high,
                               std::size_t count) const {
    if (!kernel_.valid() || kernel_.l != 0) {
        encloseWithRadialBounds(a, b, nullptr, nullptr, low, high, count);
        return;
    }
    // For l = 0 the angular factor is exactly 1 and v is R^2: its bounds
    // are the radial factor's, whose groups run side by side.
    constexpr std::size_t kChunk = 256;
    RadialSquareBounds bounds[kChunk];
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t chunk = std::min(kChunk, count - done);
        encloseRadialSquares(a + done, b + done, bounds, chunk);
        for (std::size_t k = 0; k < chunk; ++k) {
            low[done + k] = bounds[k].low;
            high[done + k] = bounds[k].high;
        }
    }
}

void DensityEnclosure::encloseWithRadialBounds(const int32_t* a, const int32_t* b, const double* lowR2,
                                               const double* highR2, double* low, double* high,
                                               std::size_t count) const {
    if (!kernel_.valid()) {
        std::fill(low, low + count, 0.0);
        std::fill(high, high + count, 0.0);
        return;
    }
    encloseAll(setup(), a, b, lowR2, highR2, low, high, count);
}

void DensityEnclosure::encloseRadialSquares(const int32_t* a, const int32_t* b, RadialSquareBounds* bounds,
                                            std::size_t count) const {
    if (!kernel_.valid()) {
        std::fill(bounds, bounds + count, RadialSquareBounds{0.0, 0.0});
        return;
    }
    encloseRadialAll(setup(), a, b, bounds, count);
}

std::vector<SquaredDistanceRange> DensityEnclosure::quietDistances(double ceiling, int64_t largestSquared) const {
    std::vector<SquaredDistanceRange> ranges;
    if (!kernel_.valid())
        return ranges;
    // The band of the point at squared distance s, computed as the vector
    // code computes it; it never falls as s grows.
    auto band = [this](int64_t squared) {
        const double d = std::sqrt(double(squared));
        return bandOf((2.0 * (d / P_)) / double(kernel_.n));
    };
    // The smallest s in [0, largestSquared + 1] whose band is at least k.
    auto firstInBand = [&](int k) {
        const auto squares = std::views::iota(int64_t(0), largestSquared + 1);
        const auto first =
            std::ranges::partition_point(squares, [&](int64_t squared) { return band(squared) < k; });
        return int64_t(first - squares.begin());
    };
    const int lastBand = std::min(band(largestSquared), kMagnitudeBands - 1);
    const int degree = kernel_.n - kernel_.l - 1;
    const std::vector<double> ceilings = radialBandCeilings(kernel_.n, kernel_.l, degree, laguerreMagnitudes_);
    for (int k = band(0); k <= lastBand; ++k) {
        if (!(ceilings[std::size_t(k)] <= ceiling))
            continue;
        int last = k;
        while (last + 1 <= lastBand && ceilings[std::size_t(last + 1)] <= ceiling)
            ++last;
        const SquaredDistanceRange range{firstInBand(k), firstInBand(last + 1)};
        if (range.first < range.last)
            ranges.push_back(range);
        k = last;
    }
    return ranges;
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
