#include "orbivis/ViewSampling.h"

#include <cmath>
#include <cstdint>

namespace orbivis {

namespace {

constexpr std::size_t kLanes = 8;  // recurrences run side by side

// One group of up to kLanes radii; lanes beyond `count` repeat the last.
void radialGroup(const WaveKernel& kernel, const double* radius, double* result, std::size_t count) {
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
    for (std::size_t q = 0; q < count; ++q)
        result[q] = std::exp(-r[q] / n) * Potenz(r[q], l) * neu[q];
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
