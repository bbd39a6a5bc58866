#pragma once

#include "streuwerk/physics/GraphScale.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The counting result's two pictures in words, for a screen reader: the
// angular-distribution graph and the polar diagram, from the numbers they
// were drawn with.
namespace streuwerk {

// What the graph drew: bars of the hits of both sides, the curve, the
// reference points.
struct GraphPicture {
    int firstAngle = 1;
    bool barsDrawn = false;              // too few hits in the scaling bin draw none
    int decades = 0;                     // the hits axis runs from 1 to 10^decades
    std::array<int64_t, 181> hits{};     // [i]: both sides of the bin of i degrees
    std::array<double, 181> curve{};     // [i]: the curve at i + 0.4 degrees
    std::array<bool, 181> curveShown{};  // that point lies above the angle axis

    struct Reference {
        double angle = 0.0;
        double measured = 0.0;
        double plotted = 0.0;  // scaled onto the curve
        bool shown = false;
    };
    std::array<Reference, 11> references{};
};

// Notes what the graph draws from the counts with `scale` in a client area
// `clientHeight` pixels high.
GraphPicture graphPictureOf(const ScatteringState& state, const GraphScale& scale, int clientHeight);
// The graph's words: the particles simulated, the bars, the largest bin,
// the curve and the reference points.
QString describeGraphPicture(const GraphPicture& picture, int32_t particlesSimulated);
// One row per angle (hits, the curve's value), then one per reference point.
QStringList graphPictureRows(const GraphPicture& picture);

// What the polar diagram drew: one bar per bin and side.
struct PolarPicture {
    bool barsDrawn = false;
    int64_t scaleMaximum = 0;          // hits of a bar that reaches the white disc's edge
    std::array<int32_t, 180> above{};  // [a]: the bin of +a degrees, above the beam
    std::array<int32_t, 180> below{};  // [a]: the bin of -a degrees
    int64_t hitsCounted = 0;           // in all bins, drawn or not
};

// Notes what the diagram draws from the counts; maxBin as the diagram
// scales by it (0 already replaced by 1).
PolarPicture polarPictureOf(const BinCounts& counts, int maxBin);
// The diagram's words: orientation, particles simulated, scale, longest bar.
QString describePolarPicture(const PolarPicture& picture, int32_t particlesSimulated);
// One row per angle that has a bar on either side.
QStringList polarPictureRows(const PolarPicture& picture);

}  // namespace streuwerk
