#pragma once

#include "streuwerk/physics/CanvasBox.h"

#include <QPoint>
#include <cstdint>

namespace streuwerk {

// Geometry of the polar diagram for a client area of W x H: the white disc
// of diameter D = min(W, H) − 60 (at least 1), the inner disc of diameter
// d = H div 3 around the nucleus at (W div 2, H div 2), the angle scale and
// the bars. Screen angles grow clockwise (y points down); bin k lies at the
// screen angle −k°, so positive deflections are drawn above the beam.
class PolarLayout {
public:
    PolarLayout(int width, int height);

    int centerX() const { return width_ / 2; }
    int centerY() const { return height_ / 2; }
    int outerDiameter() const { return outer_; }  // D
    int innerDiameter() const { return inner_; }  // d

    CanvasBox outerDisc() const;
    CanvasBox innerDisc() const;

    // Tick of the scale at the screen angle k·10°, k = −17..17: from the rim
    // of the white disc six pixels outward.
    QPoint tickInner(int k) const;
    QPoint tickOuter(int k) const;
    // Top-left corner of the label −10·k° (k divisible by 3).
    QPoint labelCorner(int k) const;

    // Tip of the sketch's arrow, deflected by 50° upward.
    QPoint sketchTip() const;
    // Where the sketch's ϑ stands.
    QPoint sketchLabel() const;

    // Bar of bin k (k ≠ 0): from the inner rim outward, `hits` of
    // `scaleMaximum` reaching the edge of the white disc.
    QPoint barStart(int bin) const;
    QPoint barEnd(int bin, int32_t hits, int64_t scaleMaximum) const;

private:
    // Point at the screen angle (radians) on the circle of `diameter`
    // around the centre: trunc((W + cos a·diameter) / 2), likewise for y.
    QPoint onCircle(double angle, double diameter) const;

    int width_ = 0;
    int height_ = 0;
    int outer_ = 1;
    int inner_ = 0;
};

// The scale maximum for the largest one-sided count M ≥ 2: the next
// multiple of 10^e above M, with e = trunc(lg M − 0.01) (347 gives 400,
// 200 gives 300, 10 gives 11, 2 gives 3).
int64_t polarScaleMaximum(int32_t largestCount);

}  // namespace streuwerk
