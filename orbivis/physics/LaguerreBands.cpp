/*
 * Tables, for each band of the Laguerre argument x of width 1 / kBandsPerX, a bound of the
 * recurrence run on absolute values, and from it a ceiling of R^2 over the band. The ceilings take
 * e^(-x/2) at the band's low edge and r^l, with r = n x / 2, at its high edge.
 */
#include "orbivis/physics/LaguerreBands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orbivis {

std::vector<double> laguerreMagnitudeBands(int l, int degree, const std::vector<double>& steps) {
    std::vector<double> bands;
    // Degrees 0 and 1 leave the table empty; the enclosure reads it only beyond degree 1.
    if (degree <= 1)
        return bands;
    bands.resize(std::size_t(kMagnitudeBands) + 1);
    for (int k = 0; k <= kMagnitudeBands; ++k) {
        // Widened by 1e-9 on each side, so an x on a band edge is covered by both bands.
        const double low = k / kBandsPerX - 1e-9, high = (k + 1) / kBandsPerX + 1e-9;
        // |c - x| is linear in x, so its largest size over the band is at one end.
        auto largest = [&](double c) { return std::max(std::fabs(c - low), std::fabs(c - high)); };
        double oldMagnitude = 1.0, magnitude = largest(double(2 * (l + 1)));
        for (int i = 1; i < degree; ++i) {
            const double* step = steps.data() + 3 * std::size_t(i - 1);
            const double next = (largest(step[0]) * magnitude + step[1] * oldMagnitude) * step[2];
            oldMagnitude = magnitude;
            magnitude = next;
        }
        // Against this computation's own rounding.
        bands[std::size_t(k)] = magnitude * (1.0 + 1e-10);
    }
    return bands;
}

std::vector<double> radialBandCeilings(int n, int l, int degree, const std::vector<double>& magnitudes) {
    std::vector<double> ceilings(std::size_t(kMagnitudeBands) + 1, std::numeric_limits<double>::infinity());
    for (int k = 0; k < kMagnitudeBands; ++k) {
        // Only bands below kMagnitudeBands get a ceiling; the last entry stays infinite.
        const double low = std::max(0.0, k / kBandsPerX - 1e-9), high = (k + 1) / kBandsPerX + 1e-9;
        double laguerre = 1.0;
        if (degree == 1)
            laguerre = std::max(std::fabs(2.0 * (l + 1) - low), std::fabs(2.0 * (l + 1) - high));
        else if (degree > 1)
            laguerre = magnitudes[std::size_t(k)];
        double power = 1.0;
        for (int factor = 0; factor < l; ++factor)
            power *= 0.5 * n * high;
        // e^(-x/2) = e^(-r/n) is largest at the low edge, the power at the high one.
        const double R = std::exp(-0.5 * low) * power * laguerre;
        ceilings[std::size_t(k)] = R * R * (1.0 + 1e-9);
    }
    return ceilings;
}

}  // namespace orbivis
