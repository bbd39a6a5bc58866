#include "orbivis/windows/ClippedLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orbivis {

namespace {

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

}  // namespace

PixelPlane::PixelPlane(QImage& image)
    : bits(image.isNull() ? nullptr : image.bits()),
      bytesPerLine(image.bytesPerLine()),
      width(image.width()),
      height(image.height()) {}

void drawClippedLine(QImage& image, QPoint a, QPoint b, QRgb color) { drawClippedLine(PixelPlane(image), a, b, color); }

void drawClippedLine(const PixelPlane& plane, QPoint a, QPoint b, QRgb color) {
    const int64_t width = plane.width, height = plane.height;
    if (width <= 0 || height <= 0)
        return;
    // The line steps along its major axis; after k steps the minor
    // coordinate has moved t(k) times. With the error term of walkLine,
    // which moves on a tie only in the positive major direction,
    // t(k) = floor((2 dMinor k + dMajor) / (2 dMajor)) for a positive major
    // direction and ceil((2 dMinor k - dMajor) / (2 dMajor)) otherwise.
    const int64_t dx = std::llabs(int64_t(b.x()) - a.x()), dy = std::llabs(int64_t(b.y()) - a.y());
    const bool xMajor = dx >= dy;
    const int64_t major0 = xMajor ? a.x() : a.y(), minor0 = xMajor ? a.y() : a.x();
    const int64_t majorStep = (xMajor ? b.x() > a.x() : b.y() > a.y()) ? 1 : -1;
    const int64_t minorStep = (xMajor ? b.y() > a.y() : b.x() > a.x()) ? 1 : -1;
    const int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    const int64_t majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;
    if (dMajor == 0)
        return;
    const bool tieMoves = majorStep > 0;
    auto moves = [&](int64_t k) {
        return tieMoves ? floorDiv(2 * dMinor * k + dMajor, 2 * dMajor) : ceilDiv(2 * dMinor * k - dMajor, 2 * dMajor);
    };

    // A line with both ends inside lies inside: all its steps, from no move.
    int64_t first = 0, last = dMajor - 1, t = 0;
    if (!plane.contains(a.x(), a.y()) || !plane.contains(b.x(), b.y())) {
        // Steps whose major coordinate lies in the picture.
        if (majorStep > 0) {
            first = std::max(first, -major0);
            last = std::min(last, majorLimit - 1 - major0);
        } else {
            first = std::max(first, major0 - (majorLimit - 1));
            last = std::min(last, major0);
        }
        if (first > last)
            return;
        // t(k) never decreases: narrow the steps to those whose minor
        // coordinate lies in the picture too.
        const int64_t lowMoves = minorStep > 0 ? -minor0 : minor0 - (minorLimit - 1);
        const int64_t highMoves = minorStep > 0 ? minorLimit - 1 - minor0 : minor0;
        if (moves(first) < lowMoves) {
            int64_t lo = first, hi = last + 1;  // first step with t >= lowMoves
            while (lo < hi) {
                const int64_t mid = lo + (hi - lo) / 2;
                if (moves(mid) >= lowMoves)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            first = lo;
        }
        if (first > last)
            return;
        if (moves(last) > highMoves) {
            int64_t lo = first - 1, hi = last;  // last step with t <= highMoves
            while (lo < hi) {
                const int64_t mid = hi - (hi - lo) / 2;
                if (moves(mid) <= highMoves)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            last = lo;
        }
        if (first > last)
            return;
        t = moves(first);
    }
    int64_t error = 2 * dMinor * (first + 1) - dMajor - 2 * dMajor * t;
    for (int64_t k = first; k <= last; ++k) {
        const int64_t major = major0 + majorStep * k, minor = minor0 + minorStep * t;
        const int x = int(xMajor ? major : minor), y = int(xMajor ? minor : major);
        plane.row(y)[x] = color;
        if (error > 0 || (error == 0 && tieMoves)) {
            ++t;
            error -= 2 * dMajor;
        }
        error += 2 * dMinor;
    }
}

}  // namespace orbivis
