#pragma once
// What the tests of pictures at a screen's device pixels share: the scale
// the test command asked for, and the 2×2 blocks of device pixels that hold
// something other than the background (a picture drawn at window pixels
// and doubled has every such block of one colour).

#include <QImage>

#include <cstdlib>

namespace testsupport {

// QT_SCALE_FACTOR as the test command set it; 1 without it.
inline double requestedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

struct BlockCounts {
    int inked = 0;  // blocks with a pixel not of the background
    int mixed = 0;  // of those, blocks not of one colour
    double mixedShare() const { return inked ? double(mixed) / inked : 0.0; }
};

inline BlockCounts twoByTwoBlocks(const QImage& picture, QRgb background) {
    BlockCounts blocks;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb a = picture.pixel(x, y), b = picture.pixel(x + 1, y), c = picture.pixel(x, y + 1),
                       d = picture.pixel(x + 1, y + 1);
            if (a == background && b == background && c == background && d == background)
                continue;
            ++blocks.inked;
            blocks.mixed += !(a == b && b == c && c == d);
        }
    return blocks;
}

}  // namespace testsupport
