#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
namespace orbivis {

// Basis raised to Exponent: repeated squaring for an integral exponent (a
// negative base is allowed there), exp(ln(Basis) * Exponent) otherwise, and
// 0 for a non-integral power of a base <= 0.
double Potenz(double Basis, double Exponent);

// The two real factors of the hydrogen-like wave function, without any
// normalisation: the views scale to the maximum they find.
//
// Calling protocol: set Radius (in length units) and CosTheta, then call.
// While n, l, m break the quantum-number rules (1 <= n, 0 <= l < n,
// |m| <= l), as they can while a number is still being typed, both factors
// are 0, so no picture shows a stale or undefined value.
struct WaveKernel {
    int16_t n = 1;
    int16_t l = 0;
    int16_t m = 0;
    double Radius = 0.0;    // length units, >= 0
    double CosTheta = 0.0;  // -1..1

    bool valid() const;

    // e^(-r/n) * r^l * L_(n-l-1)^(2l+1)(2r/n).
    double RadialFkt() const;
    // P_l^|m|(CosTheta) / (2|m|-1)!!, without the sign (-1)^|m|.
    double LegendreFkt() const;
};

// The polar angle theta of the point (i, j) of a picture of the plane
// through the z axis with its centre at (centerX, centerY), as the views'
// loops take it: pi/2 on the centre row, else arctan((i - centerX) /
// (j - centerY)).
inline double planeAngle(int i, int j, int centerX, int centerY) {
    return j == centerY ? std::numbers::pi / 2 : std::atan(double(i - centerX) / double(j - centerY));
}

// The largest principal quantum number the viewer shows, and the largest
// size of its coordinate systems (in length units).
inline constexpr int kLargestN = 20;
inline constexpr int kLargestSize = 400;

}  // namespace orbivis
