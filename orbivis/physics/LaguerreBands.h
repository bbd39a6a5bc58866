#pragma once

#include <vector>

// The Laguerre argument cut into bands, and bounds of the recurrence's
// magnitude and of R^2 over each band: the enclosures use them for their
// rounding bound, the colored view to pass over rows where R^2 is small.
namespace orbivis {

// Below this e^(-r/n) the enclosure's relative bounds are not trusted
// (subnormal numbers lose relative precision).
inline constexpr double kSmallestExponent = -660.0;
// The Laguerre argument x = 2r/n of every trusted point lies in
// 0 .. kLargestX (there -r/n = kSmallestExponent), cut into bands.
inline constexpr double kLargestX = -2.0 * kSmallestExponent;
inline constexpr int kMagnitudeBands = 8192;
inline constexpr double kBandsPerX = kMagnitudeBands / kLargestX;

// The band of x in the tables by bands (x beyond kLargestX, or NaN, in the
// last band).
__attribute__((always_inline)) inline int bandOf(double laguerreX) {
    const double clamped = laguerreX >= 0.0 ? (laguerreX < kLargestX ? laguerreX : kLargestX) : kLargestX;
    return int(clamped * kBandsPerX);
}

// For each band [k, k + 1] / kBandsPerX of x (k = 0 .. kMagnitudeBands,
// the last for x = kLargestX itself), a bound of the magnitude recurrence
// m_i+1 = (|2(i+l+1) - x| m_i + (2l+i+1) m_i-1) / (i+1) over the band. Its
// coefficients are not negative, so the recurrence with each |factor| at
// its largest over the band (at one of the band's ends) bounds it; the
// band is widened a little, as a computed x may fall into a neighbour.
std::vector<double> laguerreMagnitudeBands(int l, int degree, const std::vector<double>& steps);

// For each band of laguerreMagnitudeBands, a bound of the plain R^2 =
// (e^(-r/n) r^l L)^2 over the band: e^(-r/n) at its smallest r, r^l at its
// largest, and |L| bounded by the magnitude recurrence (which bounds |L|
// as it bounds the rounding errors); the factor covers the roundings of the
// plain run. Infinity for the last band, which holds every x beyond.
std::vector<double> radialBandCeilings(int n, int l, int degree, const std::vector<double>& magnitudes);

}  // namespace orbivis
