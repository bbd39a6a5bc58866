#include "orbivis/physics/DensityEnclosure.h"

#include "orbivis/physics/FastMath.h"
#include "orbivis/physics/LaguerreBands.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>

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
// Below this R^2 the enclosure's relative bounds are not trusted (as below
// kSmallestExponent for e^(-r/n)).
constexpr double kSmallestTrusted = 1e-250;

constexpr std::size_t kEnclosureLanes = kVectorLanes;  // points side by side
// Groups side by side for the radial factor alone: its recurrence is a
// chain of dependent operations, which more lanes overlap.
constexpr std::size_t kRadialGroups = 2;
constexpr std::size_t kRadialLanes = kRadialGroups * kEnclosureLanes;

// The plain radius r = d / P and Laguerre argument x = 2r / n.
__attribute__((always_inline)) inline void radialArguments(const EnclosureSetup& setup, const Lanes& d, Lanes& r,
                                                           Lanes& laguerreX) {
    r = d / setup.P;
    laguerreX = (2.0 * r) / double(setup.kernel.n);
}

// Bounds of the plain R^2 at the distances d of G groups: e^(-r/n) fast,
// r^l as RadialFkt forms it, and the Laguerre recurrence with reciprocals
// in place of its divisions, with a bound of its rounding errors (from the
// same recurrence on absolute values, tabled by bands of x) for the plain
// run and this one. exactZero marks lanes where the plain R is exactly 0;
// trusted those whose bounds hold (see kSmallestExponent). The groups'
// recurrences run side by side, so their chains of operations overlap.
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
        const double* step = setup.laguerreSteps + 3 * std::size_t(i - 1);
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
        const Lanes laguerreSlack = LaguerreGrad <= 1 ? zero : (20.0 * LaguerreGrad * kUnitRoundoff) * magnitude;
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
                                                        const int32_t* bIn, const double* lowIn, const double* highIn,
                                                        double* low, double* high) {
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
            const double* step = setup.legendreSteps + 3 * std::size_t(j - absM);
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

__attribute__((target_clones("avx2", "default"))) void encloseRadialAll(const EnclosureSetup& setup, const int32_t* a,
                                                                        const int32_t* b, RadialSquareBounds* out,
                                                                        std::size_t count) {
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

}  // namespace

DensityEnclosure::DensityEnclosure(const WaveKernel& kernel, double P) : kernel_(kernel), P_(P) {
    WaveKernel plain = kernel;
    plain.CosTheta = std::cos(std::numbers::pi / 2);
    angularAtRow_ = plain.LegendreFkt();
    plain.CosTheta = std::cos(std::atan(-0.0));
    angularAtColumn_ = plain.LegendreFkt();
    const int l = kernel.l, absM = std::abs(int(kernel.m));
    for (int i = 1; i < kernel.n - l - 1; ++i)
        laguerreSteps_.insert(laguerreSteps_.end(),
                              {double(2 * (i + l + 1)), double(2 * l + i + 1), 1.0 / double(i + 1)});
    laguerreMagnitudes_ = laguerreMagnitudeBands(l, kernel.n - l - 1, laguerreSteps_);
    for (int j = absM; j < l; ++j)
        legendreSteps_.insert(legendreSteps_.end(), {double(2 * j + 1), double(absM + j), 1.0 / double(j - absM + 1)});
}

EnclosureSetup DensityEnclosure::setup() const {
    return {kernel_,
            P_,
            angularAtRow_,
            angularAtColumn_,
            laguerreSteps_.data(),
            legendreSteps_.data(),
            laguerreMagnitudes_.data()};
}

void DensityEnclosure::enclose(const int32_t* a, const int32_t* b, double* low, double* high, std::size_t count) const {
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
    // (A bisection: the bands never fall as s grows.)
    auto firstInBand = [&](int k) {
        int64_t low = 0, high = largestSquared + 1;
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            if (band(middle) < k)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    const int lastBand = std::min(band(largestSquared), kMagnitudeBands - 1);
    const int degree = kernel_.n - kernel_.l - 1;
    const std::vector<double> ceilings = radialBandCeilings(kernel_.n, kernel_.l, degree, laguerreMagnitudes_);
    for (int k = band(0); k <= lastBand; ++k) {
        if (!(ceilings[std::size_t(k)] <= ceiling))
            continue;
        int last = k;
        while (last + 1 <= lastBand && ceilings[std::size_t(last) + 1] <= ceiling)
            ++last;
        const SquaredDistanceRange range{firstInBand(k), firstInBand(last + 1)};
        if (range.first < range.last)
            ranges.push_back(range);
        k = last;
    }
    return ranges;
}

}  // namespace orbivis
