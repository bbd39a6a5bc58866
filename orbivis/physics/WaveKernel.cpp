/*
 * Evaluates the two unnormalised factors of the hydrogen-like wave function from the struct's
 * Radius and CosTheta. Potenz supplies the powers r^l and sin^|m| theta. RadialFkt multiplies the
 * exponential decay, that power and an associated Laguerre polynomial built by its three-term
 * recurrence. LegendreFkt runs the associated Legendre recurrence upward from its |m| seed. Both
 * return 0 while the quantum numbers are invalid.
 */
#include "orbivis/physics/WaveKernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orbivis {

double Potenz(double Basis, double Exponent) {
    // Truncation to 32 bits; exponents outside that range count as
    // non-integral.
    const bool representable = std::fabs(Exponent) < 2147483648.0;
    int32_t i = representable ? int32_t(Exponent) : 0;
    if (!representable || double(i) != Exponent) {
        if (Basis <= 0.0)
            return 0.0;
        return std::exp(std::log(Basis) * Exponent);
    }
    const bool negative = i < 0;
    uint32_t bits = negative ? uint32_t(0) - uint32_t(i) : uint32_t(i);
    double p = 1.0;
    // Square and multiply over the exponent's bits: for 5 (binary 101), p collects Basis and then
    // Basis^4.
    while (bits > 0) {
        if (bits & 1u)
            p *= Basis;
        Basis *= Basis;
        bits >>= 1;
    }
    if (negative)
        return p == 0.0 ? 0.0 : 1.0 / p;
    return p;
}

bool WaveKernel::valid() const { return n >= 1 && l >= 0 && l <= n - 1 && std::abs(m) <= l; }

double WaveKernel::RadialFkt() const {
    if (!valid())
        return 0.0;
    const int LaguerreGrad = n - l - 1;
    const double LaguerreX = (2.0 * Radius) / n;
    double LaguerreAlt = 1.0;
    double LaguerreAkt = double(2 * (l + 1)) - LaguerreX;
    // Degree 0 yields 1 and degree 1 the first-order value, so the loop only runs from degree 2
    // up; n = 3, l = 0 takes one step.
    double LaguerreNeu = LaguerreGrad == 0 ? LaguerreAlt : LaguerreAkt;
    for (int i = 1; i < LaguerreGrad; ++i) {
        LaguerreNeu =
            ((double(2 * (i + l + 1)) - LaguerreX) * LaguerreAkt - double(2 * l + i + 1) * LaguerreAlt) / double(i + 1);
        LaguerreAlt = LaguerreAkt;
        LaguerreAkt = LaguerreNeu;
    }
    return std::exp(-Radius / n) * Potenz(Radius, l) * LaguerreNeu;
}

double WaveKernel::LegendreFkt() const {
    if (!valid())
        return 0.0;
    const int absM = std::abs(m);
    double LegendreAlt = 0.0;
    // Rounding can put CosTheta a hair outside [-1, 1]; sin theta is then 0.
    double LegendreAkt = Potenz(std::sqrt(std::max(0.0, 1.0 - CosTheta * CosTheta)), double(absM));
    double LegendreNeu = LegendreAkt;
    // Starts from P_|m|^|m| and climbs one degree per step, so l = |m| returns the seed unchanged.
    for (int j = absM; j < l; ++j) {
        LegendreNeu =
            (double(2 * j + 1) * CosTheta * LegendreAkt - double(absM + j) * LegendreAlt) / double(j - absM + 1);
        LegendreAlt = LegendreAkt;
        LegendreAkt = LegendreNeu;
    }
    return LegendreNeu;
}

}  // namespace orbivis
