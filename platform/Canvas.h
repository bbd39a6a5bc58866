#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdlib>
#include <vector>

namespace platform {

enum class PenStyle { Solid, Dot, Clear };
enum class PenMode { Copy, Xor, Mask };  // Mask: pixel AND pen colour
enum class BrushStyle { Solid, Clear };
enum class CopyMode { Plain, Invert };  // Invert: pixel XOR source

struct EllipseShape;

struct Pen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

// Drawing surface on a QImage (RGB32) with the classic desktop rules:
// a line leaves out its end point, rectangles and ellipses fill their
// bounding box without its right column and bottom row, the pen mode
// (copy, XOR, mask) applies to outlines and fills alike, a dotted pen
// draws three pixels on and three off, and text is opaque with the brush
// colour unless the brush is clear. Everything is clipped to the image.
//
// On a screen with more device pixels than window units (a scale above 1)
// the image holds the device pixels: the drawing calls still take window
// units and draw at the device resolution, with the same rules in device
// pixels (a line leaves out its end pixel, boxes their right and bottom
// device pixels), lines and outlines as thick as a window pixel, dots as
// long, and text at the font's device size. setPixel and pixel address the
// device pixels themselves, for pictures made pixel by pixel. At scale 1
// both are the same and nothing changes.
class Canvas {
public:
    explicit Canvas(QImage* image = nullptr) : image_(image) {}
    void setImage(QImage* image) { image_ = image; }
    QImage* image() const { return image_; }
    void setScale(double scale) { scale_ = scale > 0.0 ? scale : 1.0; }
    double scale() const { return scale_; }

    Pen pen;
    Brush brush;
    Font font;

    void setPixel(int x, int y, TColor color);
    TColor pixel(int x, int y) const;  // clBlack outside the image

    void moveTo(int x, int y) {
        penPos_ = QPoint(x, y);
        penDevice_ = device(penPos_);
    }
    void lineTo(int x, int y);
    // The pen between window pixels, for curves that follow the screen's
    // finer grain where it has more device pixels than window units.
    void moveTo(QPointF at);
    void lineTo(QPointF to);
    QPoint penPos() const { return penPos_; }

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(const QRect& rect);  // brush only, no outline
    void ellipse(int x1, int y1, int x2, int y2);
    // Outline of the ellipse in the box, counter-clockwise (as seen on the
    // screen) from the direction of (x3,y3) to the direction of (x4,y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    void textOut(int x, int y, const QString& text);
    // In window units, whatever the scale.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // Copies `sourceRect` of `source` into `destRect`, scaled when the sizes
    // differ; Invert combines by XOR.
    void copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect,
                  CopyMode mode = CopyMode::Plain);
    void draw(int x, int y, const QImage& source);

private:
    bool scaled() const { return scale_ != 1.0; }
    int device(int units) const;
    QPoint device(QPoint units) const;
    // The pen's width in device pixels, and whether it draws dots.
    int deviceWidth() const;
    bool dotted() const { return pen.style == PenStyle::Dot && pen.width <= 1; }
    bool dotVisible(std::size_t index) const;
    // The same shapes at a scale above or below 1, in device pixels.
    void scaledRectangle(int x1, int y1, int x2, int y2);
    void scaledEllipse(int x1, int y1, int x2, int y2, double fromAngle, double sweep, bool fill);
    QPoint device(QPointF units) const;
    QRect deviceBox(const QRect& units) const;  // the device pixels a box of window pixels covers
    void strokeLine(QPoint from, QPoint to);    // device pixels, the end left out
    void plot(int x, int y, TColor color, PenMode mode);
    // Draws pen pixels in path order, honouring style and width.
    void strokePath(const std::vector<QPoint>& path);
    void fillRow(int y, int fromX, int toX, TColor color, PenMode mode);
    void fillEllipse(const EllipseShape& shape, bool outlined);
    // Pen pixels (x + k*dx, y + k*dy) for k in 0..length-1, whose pattern
    // index starts at firstIndex.
    void strokeRun(int x, int y, int dx, int dy, int length, std::size_t firstIndex);

    QImage* image_ = nullptr;
    QPoint penPos_;
    QPoint penDevice_;  // penPos_ in device pixels, or finer
    double scale_ = 1.0;
};

// Visits the pixels of a line from a to b in drawing order, the end point
// excluded.
template <typename Visit>
void walkLine(QPoint a, QPoint b, Visit visit) {
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = std::abs(b.y() - y);
    const int sx = b.x() > x ? 1 : -1, sy = b.y() > y ? 1 : -1;
    if (dx >= dy) {
        int error = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            visit(x, y);
            if (error > 0 || (error == 0 && sx > 0)) {
                y += sy;
                error -= 2 * dx;
            }
            error += 2 * dy;
            x += sx;
        }
    } else {
        int error = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            visit(x, y);
            if (error > 0 || (error == 0 && sy > 0)) {
                x += sx;
                error -= 2 * dy;
            }
            error += 2 * dx;
            y += sy;
        }
    }
}

std::vector<QPoint> linePixels(QPoint a, QPoint b);

// The ellipse in the box [x1,x2) x [y1,y2), column by column (rows relative
// to the box's top): each column covers columnTop..columnBottom; its outline
// is columnTop..topEnd and bottomStart..columnBottom, the rows between are
// the interior.
struct EllipseShape {
    int left = 0;
    int top = 0;
    int height = 0;
    std::vector<int> columnTop, topEnd, bottomStart, columnBottom;
    int width() const { return int(columnTop.size()); }
};
EllipseShape ellipseShape(int x1, int y1, int x2, int y2);
// The outline as a closed path, clockwise on the screen from the left end.
std::vector<QPoint> ellipseOutline(const EllipseShape& shape);

// Outline and interior as pixel lists.
struct EllipsePixels {
    std::vector<QPoint> outline;
    std::vector<QPoint> interior;  // disjoint from the outline
};
EllipsePixels ellipsePixels(int x1, int y1, int x2, int y2);

// An image (not yet filled) of `units` window units at `scale` device
// pixels to a unit, which knows its device pixel ratio; and whether an
// image is one such.
QImage deviceImage(QSize units, double scale);
bool isDeviceImage(const QImage& image, QSize units, double scale);

// A picture together with its canvas (the old library's bitmap).
class Bitmap {
public:
    Bitmap() : canvas(&image) {}
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // New size in window units, with `scale` device pixels to a unit (the
    // image is that much larger and knows its device pixel ratio); the
    // content is white.
    void setSize(int width, int height, double scale = 1.0);
    int width() const { return scaledDown(image.width()); }
    int height() const { return scaledDown(image.height()); }

    // The picture with its scale, to be put back after drawing it at
    // another scale (for a print).
    struct Snapshot {
        QImage image;
        double scale = 1.0;
    };
    Snapshot snapshot() const { return {image, canvas.scale()}; }
    void restore(const Snapshot& snapshot) {
        image = snapshot.image;
        canvas.setScale(snapshot.scale);
    }

    QImage image;
    Canvas canvas;

private:
    int scaledDown(int devicePixels) const;
};

}  // namespace platform
