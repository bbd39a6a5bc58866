/*
 * Builds the 24-pixel button icons. Each public method hands a drawing lambda to glyph, which
 * paints it on a fresh bitmap and makes white pixels transparent. nucleus and magnifier are shared
 * pieces of those drawings.
 */
#include "streuwerk/windows/Glyphs.h"

#include "platform/Canvas.h"

#include <QPixmap>
#include <functional>

namespace streuwerk {

namespace {

constexpr int kSize = 24;

// A glyph drawn on a white square; white becomes transparent.
QIcon glyph(const std::function<void(platform::Canvas&)>& draw) {
    platform::Bitmap bitmap(kSize, kSize);
    draw(bitmap.canvas);
    QImage image = bitmap.image.convertToFormat(QImage::Format_ARGB32);
    // The colour test matches exact white only, so other pixels stay opaque; the mask is turned
    // into 8-bit gray because setAlphaChannel reads gray levels as alpha.
    image.setAlphaChannel(bitmap.image.createMaskFromColor(platform::toQRgb(platform::clWhite), Qt::MaskOutColor)
                              .convertToFormat(QImage::Format_Grayscale8));
    return QIcon(QPixmap::fromImage(image));
}

void nucleus(platform::Canvas& c, int x, int y) {
    c.pen.color = platform::clPurple;
    c.brush.color = platform::clPurple;
    // A disc of radius 3 around (x, y), filled because the brush is set to the same purple.
    c.ellipse(x - 3, y - 3, x + 3, y + 3);
}

void magnifier(platform::Canvas& c) {
    c.pen = platform::Pen{platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
    // A clear brush keeps the lens ring hollow.
    c.brush.style = platform::BrushStyle::Clear;
    c.ellipse(2, 2, 17, 17);
    // The handle runs from the ring's lower right toward the corner, drawn thicker than the ring.
    c.pen.width = 3;
    c.moveTo(15, 15);
    c.lineTo(22, 22);
    c.pen.width = 2;
    // The bar at y = 9 from x = 6 to 14 is the minus sign inside the lens.
    c.moveTo(6, 9);
    c.lineTo(14, 9);
}

}  // namespace

QIcon Glyphs::singleShot() {
    return glyph([](platform::Canvas& c) {
        nucleus(c, 16, 16);
        c.pen = platform::Pen{platform::clRed, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
        // Comes in level at y = 10, then bends upward to (22, 2) past the nucleus at (16, 16).
        c.moveTo(1, 10);
        c.lineTo(12, 10);
        c.lineTo(22, 2);
    });
}

QIcon Glyphs::family() {
    return glyph([](platform::Canvas& c) {
        nucleus(c, 13, 12);
        c.pen = platform::Pen{platform::clRed, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
        const int ends[][2] = {{23, 0}, {23, 5}, {2, 12}, {23, 19}, {23, 23}};
        const int rows[] = {2, 7, 12, 17, 22};
        for (int i = 0; i < 5; ++i) {
            c.moveTo(1, rows[i]);
            // The middle path (i == 2) stops at x = 9 and turns back to (2, 12); the other four
            // bend at x = 10 toward the right edge, the outer two ending in the corners.
            c.lineTo(i == 2 ? 9 : 10, rows[i]);
            c.lineTo(ends[i][0], ends[i][1]);
        }
    });
}

QIcon Glyphs::zoomIn() {
    return glyph([](platform::Canvas& c) {
        magnifier(c);
        c.moveTo(10, 5);
        // A vertical stroke at x = 10 crosses the bar at y = 9 and turns the minus into a plus.
        c.lineTo(10, 14);
    });
}

QIcon Glyphs::zoomOut() {
    return glyph([](platform::Canvas& c) { magnifier(c); });
}

}  // namespace streuwerk
