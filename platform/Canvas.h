#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace platform {

enum class PenStyle { Solid, Dot, Clear };
enum class PenMode { Copy, Xor, Mask };  // Mask: pixel AND pen colour
enum class BrushStyle { Solid, Clear };
enum class CopyMode { Plain, Invert };   // Invert: pixel XOR source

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
class Canvas {
public:
    explicit Canvas(QImage* image = nullptr) : image_(image) {}
    void setImage(QImage* image) { image_ = image; }
    QImage* image() const { return image_; }

    Pen pen;
    Brush brush;
    Font font;

    void setPixel(int x, int y, TColor color);
    TColor pixel(int x, int y) const;  // clBlack outside the image

    void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void lineTo(int x, int y);
    QPoint penPos() const { return penPos_; }

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(const QRect& rect);  // brush only, no outline
    void ellipse(int x1, int y1, int x2, int y2);
    // Outline of the ellipse in the box, counter-clockwise (as seen on the
    // screen) from the direction of (x3,y3) to the direction of (x4,y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // Copies `sourceRect` of `source` into `destRect`, scaled when the sizes
    // differ; Invert combines by XOR.
    void copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect,
                  CopyMode mode = CopyMode::Plain);
    void draw(int x, int y, const QImage& source);

private:
    void plot(int x, int y, TColor color, PenMode mode);
    // Draws pen pixels in path order, honouring style and width.
    void strokePath(const std::vector<QPoint>& path);
    void fillPixels(const std::vector<QPoint>& pixels);

    QImage* image_ = nullptr;
    QPoint penPos_;
};

// The pixels of a line from a to b, end point excluded, in drawing order.
std::vector<QPoint> linePixels(QPoint a, QPoint b);

// Outline and interior of the ellipse in the box [x1,x2) x [y1,y2).
struct EllipsePixels {
    std::vector<QPoint> outline;   // closed path, clockwise on the screen from the left
    std::vector<QPoint> interior;  // disjoint from the outline
};
EllipsePixels ellipsePixels(int x1, int y1, int x2, int y2);

// A picture together with its canvas (the old library's bitmap).
class Bitmap {
public:
    Bitmap() : canvas(&image) {}
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // New size; the content is white.
    void setSize(int width, int height);
    int width() const { return image.width(); }
    int height() const { return image.height(); }

    QImage image;
    Canvas canvas;
};

}  // namespace platform
