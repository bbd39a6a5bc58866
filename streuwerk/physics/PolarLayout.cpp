/*
 * Places each element of the polar diagram in client-area pixels from the width and height given
 * to the constructor. Points are found on circles around the centre given by their diameter, so
 * adding 12 to a diameter moves a point 6 pixels outward. Bin angles are negated, so positive
 * deflections point up on the y-down screen.
 */
#include "streuwerk/physics/PolarLayout.h"

#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace streuwerk {

using platform::Round;
using platform::Trunc;

namespace {

// Scale ticks come every 10°; k = 1 gives π/18.
double scaleAngle(int k) { return k * std::numbers::pi / 18.0; }
double binAngle(int bin) { return -bin * std::numbers::pi / 180.0; }

}  // namespace

PolarLayout::PolarLayout(int width, int height)
    : width_(width), height_(height), outer_(std::max(1, std::min(width, height) - 60)), inner_(height / 3) {}

CanvasBox PolarLayout::outerDisc() const {
    return CanvasBox{(width_ - outer_) / 2, (height_ - outer_) / 2, (width_ + outer_) / 2, (height_ + outer_) / 2};
}

CanvasBox PolarLayout::innerDisc() const {
    return CanvasBox{(width_ - inner_) / 2, (height_ - inner_) / 2, (width_ + inner_) / 2, (height_ + inner_) / 2};
}

QPoint PolarLayout::onCircle(double angle, double diameter) const {
    return QPoint(int(Trunc((width_ + std::cos(angle) * diameter) / 2)),
                  int(Trunc((height_ + std::sin(angle) * diameter) / 2)));
}

QPoint PolarLayout::tickInner(int k) const { return onCircle(scaleAngle(k), outer_); }
QPoint PolarLayout::tickOuter(int k) const { return onCircle(scaleAngle(k), outer_ + 12); }

// Diameter + 29 puts the point 14.5 pixels beyond the rim; the corner then moves 9 pixels left and
// 5 up.
QPoint PolarLayout::labelCorner(int k) const { return onCircle(scaleAngle(k), outer_ + 29) - QPoint(9, 5); }

QPoint PolarLayout::sketchTip() const { return onCircle(-50.0 * std::numbers::pi / 180.0, inner_ - 4); }

QPoint PolarLayout::sketchLabel() const { return QPoint((width_ + inner_ / 2) / 2, (height_ - inner_ / 2) / 2); }

QPoint PolarLayout::barStart(int bin) const { return onCircle(binAngle(bin), inner_); }

QPoint PolarLayout::barEnd(int bin, int32_t hits, int64_t scaleMaximum) const {
    const double a = binAngle(bin);
    // With inner 200, outer 540 and 200 of 400 hits, the diameter is 201 + 170 = 371.
    double r = (inner_ + 1) + double(hits) * (outer_ - inner_) / double(scaleMaximum);
    // A bar far beyond the picture ends just outside it: the line stays a
    // line of pixels that can be counted, and its visible part is the same.
    const double beyondPicture = 2.0 * (width_ + height_) + 4.0 * std::abs(inner_);
    r = std::clamp(r, -beyondPicture, beyondPicture);
    // Rounds, whereas onCircle truncates.
    return QPoint(int(Round((width_ + std::cos(a) * r) / 2)), int(Round((height_ + std::sin(a) * r) / 2)));
}

int64_t polarScaleMaximum(int32_t largestCount) {
    // For 347, lg 2.54 − 0.01 gives e = 2, so integer division gives 347 / 100 = 3, plus 1 is 4,
    // times 100 is 400.
    const int e = int(Trunc(std::log10(double(largestCount)) - 0.01));
    int64_t power = 1;
    for (int i = 0; i < e; ++i)
        power *= 10;
    return (largestCount / power + 1) * power;
}

}  // namespace streuwerk
