#pragma once

#include "streuwerk/physics/ScatteringState.h"

namespace streuwerk {

// The logarithmic scale of the angular-distribution graph and its theory
// curve K / sin⁴(θ/2), for a plotting area of height H − 30.
class GraphScale {
public:
    // Chooses the data case (Counts[maxBin] ≥ 2) or the empty case.
    GraphScale(const BinCounts& counts, int maxBin, int firstAngle, int clientHeight);

    bool hasData() const { return hasData_; }
    int decades() const { return decades_; }         // D
    double curveConstant() const { return curve_; }  // K
    int plotHeight() const { return plotHeight_; }   // Hy
    int halfDecade() const { return halfDecade_; }   // dy

    // Height of the grid line of decade i (the value 10^i).
    int gridHeight(int decade) const;
    // Height of a value v > 0 (curve, reference points).
    int heightOf(double value) const;
    // Height of the top of a bar of c hits.
    int barTop(double hits) const;
    // Curve value at theta degrees.
    double curveAt(double thetaDegrees) const;
    // Factor that puts the first reference measurement onto the curve at 15°.
    double referenceScale(double firstReferenceCount) const;

    static constexpr double kEmptyCaseTop = 194850000.0;

private:
    bool hasData_ = false;
    int decades_ = 0;
    double curve_ = 0.0;
    int plotHeight_ = 0;
    double logHeight_ = 1.0;  // L = D·ln 10
    int halfDecade_ = 0;
};

// sin of an angle in degrees.
double sinDegrees(double degrees);

}  // namespace streuwerk
