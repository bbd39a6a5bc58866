#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace orbivis {

// Direct access to the pixels of an RGB32 image, taken once for many
// drawing calls (the image must not be copied or resized meanwhile).
struct PixelPlane {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;

    explicit PixelPlane(QImage& image);
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Sets to `color` the pixels of the line from a to b (end point excluded)
// that lie inside `image`: exactly the pixels that platform::walkLine
// visits there, found without stepping through the part outside, so a line
// that leaves the picture by millions of pixels costs only its visible
// part. Coordinates may lie anywhere in the 32-bit range.
void drawClippedLine(const PixelPlane& plane, QPoint a, QPoint b, QRgb color);
void drawClippedLine(QImage& image, QPoint a, QPoint b, QRgb color);

}  // namespace orbivis
