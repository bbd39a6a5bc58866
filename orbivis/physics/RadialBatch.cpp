/*
 * Evaluates the radial kernel for arrays of radii, 16 at a time, with each lane repeating the
 * steps of WaveKernel::RadialFkt in the same order. radialSquareMaximum fills chunks of 512 radii,
 * built by accumulating 0.01 steps, and hands each chunk to radialFktBatch. angularSquareMaximum
 * steps theta and calls LegendreFkt once per angle.
 */
#include "orbivis/physics/RadialBatch.h"

#include "platform/numbers/VectorState.h"

#include <algorithm>
#include <cmath>

namespace orbivis {

namespace {

constexpr std::size_t kLanes = 16;  // recurrences run side by side

// One group of up to kLanes radii; lanes beyond `count` repeat the last.
// The wide variant runs the recurrences on AVX2 registers; without FMA, so
// every operation is the plain one and the bits are the same.
__attribute__((target_clones("avx2", "default"))) void radialGroup(const WaveKernel& kernel, const double* radius,
                                                                   double* result, std::size_t count) {
    const int n = kernel.n, l = kernel.l;
    const int LaguerreGrad = n - l - 1;
    double r[kLanes], x[kLanes], alt[kLanes], akt[kLanes], neu[kLanes];
    for (std::size_t q = 0; q < kLanes; ++q) {
        // Lanes past count copy the last radius so every lane computes ordinary values; only the
        // first count results are stored at the end.
        r[q] = radius[std::min(q, count - 1)];
        x[q] = (2.0 * r[q]) / n;
        alt[q] = 1.0;
        akt[q] = double(2 * (l + 1)) - x[q];
        // Degree 0 leaves L = 1; otherwise the loop below starts from L_1 = 2(l+1) - x.
        neu[q] = LaguerreGrad == 0 ? alt[q] : akt[q];
    }
    // Generalised Laguerre recurrence L_(i+1) = ((2(i+l+1) - x) L_i - (2l+i+1) L_(i-1)) / (i+1).
    // The grouping is kept exactly as written, since reordering can change the rounding.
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
    // For l = 5 (binary 101), power = r times r^4, with base squared after each bit.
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
    // Works in groups of 16 with the last group taking the remainder; count 40 runs 16, 16 and 8.
    for (std::size_t done = 0; done < count; done += kLanes)
        radialGroup(kernel, radius + done, result + done, std::min(kLanes, count - done));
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
        // Radii come from repeatedly adding 0.01, not from start + k times 0.01, so they round as
        // a step-by-step loop would. start is always taken, and the first radius above rmax ends
        // the scan without being evaluated.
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
    // A do-while, so theta 0 is always evaluated; the angle also grows by repeated adding.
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

}  // namespace orbivis
