#pragma once

#include "orbivis/physics/WaveKernel.h"

#include <QString>
#include <vector>

// The radial function as the radial window shows it, and what a reader of
// that picture wants to know about it: nodes, maxima, the mean radius.
namespace orbivis {

// What the radial window plots against r.
enum class RadialCurve {
    R,          // R(n,l) with its sign (FormPaint3)
    RSquared,   // R^2 (FormPaint)
    r2RSquared  // r^2 R^2 (FormPaint2)
};

// The curve's value at kernel.Radius.
double radialCurveValue(const WaveKernel& kernel, RadialCurve curve);

struct RadialScan {
    double maximum = 0.0;  // largest sampled value (|R| for the R curve)
    int evaluations = 0;   // RadialFkt calls
};

// Samples r = 0, s, 2s, ... up to 2(n+1)^2 (at most 400) with s = S/2000,
// at least 0.01, S the size of the coordinate system in length units.
RadialScan radialMaximum(WaveKernel kernel, RadialCurve curve, int size);

// <r> = (3n^2 - l(l+1)) / 2 in length units.
double radialExpectation(int n, int l);

// Where the radial function's picture has its features, in length units:
// the nodes of R (r > 0) and the local maxima of the curve (of |R| for the
// R curve), from r = 0 up to 2(n+1)^2, each to within 0.001.
struct RadialFeatures {
    std::vector<double> nodes;
    std::vector<double> maxima;
    double highestMaximum = 0.0;  // the radius of the largest of the maxima
};
RadialFeatures radialFeatures(const WaveKernel& kernel, RadialCurve curve);

// Words shared by the pictures' descriptions: a state's term name ("3d")
// and a list of radii ("1.90 and 7.10 a0", two decimals).
QString termName(int n, int l);
QString radiusList(const std::vector<double>& radii, const QString& unit);

// The picture in words, for a screen reader: the state, the curve, the
// nodes, the maxima and <r> in the length unit `unit` (for example "a0").
QString describeRadialPicture(const WaveKernel& kernel, RadialCurve curve, const QString& unit);

}  // namespace orbivis
