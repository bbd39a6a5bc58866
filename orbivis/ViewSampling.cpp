#include "orbivis/ViewSampling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <limits>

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

std::vector<double> radialSquareTable(const WaveKernel& kernel, int maxA, int maxB, double P, unsigned parts) {
    const long rows = long(maxB) + 1, square = std::min(maxA, maxB) + 1L;
    std::vector<double> table(std::size_t((long(maxA) + 1) * rows));
    forkJoin(parts, [&](unsigned part, unsigned partCount) {
        std::vector<double> radius(static_cast<std::size_t>(rows)), R(static_cast<std::size_t>(rows));
        for (long a = part; a <= maxA; a += partCount) {
            const long firstB = a < square ? a : 0;  // b < a is copied below
            const long count = rows - firstB;
            for (long b = firstB; b < rows; ++b) {
                const int32_t squared = int32_t(b * b + a * a);
                radius[std::size_t(b - firstB)] = std::sqrt(double(squared)) / P;
            }
            radialFktBatch(kernel, radius.data(), R.data(), std::size_t(count));
            double* column = table.data() + a * rows;
            for (long b = firstB; b < rows; ++b)
                column[b] = R[std::size_t(b - firstB)] * R[std::size_t(b - firstB)];
        }
    });
    constexpr long kTile = 64;  // transposed copy tile by tile, cache-friendly
    for (long a0 = 0; a0 < square; a0 += kTile)
        for (long b0 = 0; b0 <= a0; b0 += kTile)
            for (long a = a0; a < std::min(a0 + kTile, square); ++a)
                for (long b = b0; b < std::min(b0 + kTile, a); ++b)
                    table[std::size_t(a * rows + b)] = table[std::size_t(b * rows + a)];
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

constexpr std::size_t kEnclosureLanes = 4;  // points side by side
// The lanes as one value of the compiler's vector extension, so the
// arithmetic below runs on whole vector registers: the operations are the
// IEEE ones of the scalar code, lane by lane.
using Lanes = double __attribute__((vector_size(8 * kEnclosureLanes)));
using IntLanes = int32_t __attribute__((vector_size(4 * kEnclosureLanes)));
using BitLanes = int64_t __attribute__((vector_size(8 * kEnclosureLanes)));

// Correctly rounded square roots, as std::sqrt gives them.
// (Vectors go in and out by reference: passing them by value would depend
// on the instruction set.)
inline void squareRoot(const Lanes& x, Lanes& root) {
    __m128d pairs[kEnclosureLanes / 2];
    std::memcpy(pairs, &x, sizeof pairs);
    for (__m128d& pair : pairs)
        pair = _mm_sqrt_pd(pair);
    std::memcpy(&root, pairs, sizeof root);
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
};

// DensityEnclosure::enclose for one group of kEnclosureLanes points.
// With radialSquares the plain R^2 of the points are given, and only the
// angular factor is enclosed.
template <bool kGivenRadial>
__attribute__((always_inline)) inline void encloseGroup(const EnclosureSetup& setup, const int32_t* aIn,
                                                        const int32_t* bIn, const double* radialSquares,
                                                        double* low, double* high) {
    const WaveKernel& kernel = setup.kernel;
    const double P = setup.P, angularAtRow = setup.angularAtRow, angularAtColumn = setup.angularAtColumn;
    const int n = kernel.n, l = kernel.l, absM = std::abs(int(kernel.m));
    IntLanes a, b;
    std::memcpy(&a, aIn, sizeof a);
    std::memcpy(&b, bIn, sizeof b);
    const IntLanes squared = b * b + a * a;
    const Lanes squaredLanes = __builtin_convertvector(squared, Lanes);
    Lanes d;
    squareRoot(squaredLanes, d);
    const Lanes one = d * 0.0 + 1.0, zero = d * 0.0;
    Lanes lowR2, highR2, base, alt, akt, neu, magnitude, oldMagnitude;
    BitLanes exactZero, trusted;
    if constexpr (kGivenRadial) {
        std::memcpy(&lowR2, radialSquares, sizeof lowR2);
        highR2 = lowR2;
        exactZero = lowR2 == 0.0;
        trusted = exactZero | ~exactZero;
    } else {
        const Lanes r = d / P;

        // Radial factor: e^(-r/n) fast, r^l as RadialFkt forms it, and the
        // Laguerre recurrence with reciprocals in place of its divisions, with
        // a bound of its rounding errors (magnitude, the same recurrence on
        // absolute values) for the plain run and this one.
        const Lanes laguerreX = (2.0 * r) / double(n);
        const Lanes x = -0.5 * laguerreX;  // -r/n: halving is exact
        const BitLanes trustedExponent = x >= kSmallestExponent;
        const Lanes exponent = trustedExponent ? x : kSmallestExponent;
        Lanes e;
        polynomialExp<Lanes, BitLanes>(exponent, e);
        Lanes power = one;
        base = r;
        for (int bits = l; bits > 0; bits >>= 1) {
            if (bits & 1)
                power *= base;
            base *= base;
        }
        const int LaguerreGrad = n - l - 1;
        alt = one;
        akt = double(2 * (l + 1)) - laguerreX;
        neu = LaguerreGrad == 0 ? alt : akt;
        magnitude = akt < 0.0 ? -akt : akt;
        oldMagnitude = one;
        for (int i = 1; i < LaguerreGrad; ++i) {
            const double* step = setup.laguerreSteps + 3 * (i - 1);
            const Lanes factor = step[0] - laguerreX;
            const double cb = step[1], inverse = step[2];
            neu = (factor * akt - cb * alt) * inverse;
            alt = akt;
            akt = neu;
            const Lanes nextMagnitude = ((factor < 0.0 ? -factor : factor) * magnitude + cb * oldMagnitude) * inverse;
            oldMagnitude = magnitude;
            magnitude = nextMagnitude;
        }
        // Up to degree 1 the value is the plain one; beyond, 10 units a step.
        const Lanes laguerreSlack = LaguerreGrad <= 1 ? zero : (20.0 * LaguerreGrad * kUnitRoundoff) * magnitude;
        const Lanes laguerreSize = neu < 0.0 ? -neu : neu;
        const Lanes ePower = e * power;
        const Lanes lowR = ePower * (laguerreSize - laguerreSlack > 0.0 ? laguerreSize - laguerreSlack : 0.0);
        const Lanes highR = ePower * (laguerreSize + laguerreSlack);
        // A zero power, or a zero Laguerre value of degree <= 1, is the plain
        // one: R is exactly 0.
        exactZero = (power == 0.0) | ((LaguerreGrad <= 1 ? neu : one) == 0.0);
        trusted = trustedExponent;
        lowR2 = lowR * lowR * (1.0 - kRadialSquareSlack);
        highR2 = highR * highR * (1.0 + kRadialSquareSlack);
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

// All groups of DensityEnclosure::enclose on the given instruction set. No
// fused multiply-add may appear here (it would change the plain bits), so
// the wide variant is AVX2 alone.
template <bool kGivenRadial>
__attribute__((always_inline)) inline void encloseGroups(const EnclosureSetup& setup, const int32_t* a,
                                                         const int32_t* b, const double* radialSquares, double* low,
                                                         double* high, std::size_t count) {
    std::size_t done = 0;
    for (; done + kEnclosureLanes <= count; done += kEnclosureLanes)
        encloseGroup<kGivenRadial>(setup, a + done, b + done,
                                   radialSquares + (kGivenRadial ? done : 0), low + done, high + done);
    if (done == count)
        return;
    // The last points, padded with copies of the last one.
    int32_t lastA[kEnclosureLanes], lastB[kEnclosureLanes];
    double lastR2[kEnclosureLanes] = {}, lastLow[kEnclosureLanes], lastHigh[kEnclosureLanes];
    for (std::size_t q = 0; q < kEnclosureLanes; ++q) {
        lastA[q] = a[std::min(done + q, count - 1)];
        lastB[q] = b[std::min(done + q, count - 1)];
        if (kGivenRadial)
            lastR2[q] = radialSquares[std::min(done + q, count - 1)];
    }
    encloseGroup<kGivenRadial>(setup, lastA, lastB, lastR2, lastLow, lastHigh);
    std::copy(lastLow, lastLow + (count - done), low + done);
    std::copy(lastHigh, lastHigh + (count - done), high + done);
}

__attribute__((target_clones("avx2", "default"))) void encloseAll(const EnclosureSetup& setup, const int32_t* a,
                                                                  const int32_t* b, const double* radialSquares,
                                                                  double* low, double* high, std::size_t count) {
    if (radialSquares)
        encloseGroups<true>(setup, a, b, radialSquares, low, high, count);
    else
        encloseGroups<false>(setup, a, b, nullptr, low, high, count);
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
    for (int j = absM; j < l; ++j)
        legendreSteps_.insert(legendreSteps_.end(),
                              {double(2 * j + 1), double(absM + j), 1.0 / double(j - absM + 1)});
}

void DensityEnclosure::enclose(const int32_t* a, const int32_t* b, double* low, double* high,
                               std::size_t count) const {
    encloseWithRadialSquares(a, b, nullptr, low, high, count);
}

void DensityEnclosure::encloseWithRadialSquares(const int32_t* a, const int32_t* b, const double* radialSquares,
                                                double* low, double* high, std::size_t count) const {
    if (!kernel_.valid()) {
        std::fill(low, low + count, 0.0);
        std::fill(high, high + count, 0.0);
        return;
    }
    const EnclosureSetup setup{kernel_, P_, angularAtRow_, angularAtColumn_, laguerreSteps_.data(),
                               legendreSteps_.data()};
    encloseAll(setup, a, b, radialSquares, low, high, count);
}

}  // namespace orbivis
