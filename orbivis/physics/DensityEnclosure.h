#pragma once

#include "orbivis/physics/WaveKernel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbivis {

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
    void encloseRadialSquares(const int32_t* a, const int32_t* b, RadialSquareBounds* bounds, std::size_t count) const;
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

}  // namespace orbivis
