/*
 * Draws pixel by pixel into a borrowed RGB32 QImage, with a pen and a brush whose mode copies,
 * XORs or masks each pixel. Coordinates are window units; when the canvas is scaled, scale_ maps
 * them to device pixels, and the scaled rectangle and ellipse paths work in device pixels
 * directly. Ellipse geometry is computed once per box as per-column rows and reused for outlines,
 * fills, arcs and dot patterns. Wide and XOR drawing touch each pixel once, so drawing a shape
 * twice in XOR restores the image. Bitmap owns an image sized by deviceImage and a canvas pointed
 * at it, with its scale taken from the image's pixel ratio.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

constexpr int kDotRun = 3;  // a dotted pen: three pixels on, three off
constexpr double kFullTurn = 2 * std::numbers::pi;

// std::unique only drops adjacent repeats, so the points are first sorted by row, then by column.
void sortUnique(std::vector<QPoint>& points) {
    auto less = [](const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

}  // namespace

std::vector<QPoint> linePixels(QPoint a, QPoint b) {
    std::vector<QPoint> pixels;
    walkLine(a, b, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

// The box's far edges are exclusive: (0,0)-(10,4) is 10 columns by 4 rows. Corners are swapped
// into order, and a box with no width or height gives an empty shape. Rows and columns are stored
// relative to left and top.
EllipseShape ellipseShape(int x1, int y1, int x2, int y2) {
    EllipseShape shape;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return shape;
    shape.left = x1;
    shape.top = y1;
    shape.height = h;
    std::vector<int>& top = shape.columnTop;
    std::vector<int>& bottom = shape.columnBottom;
    top.resize(w);
    bottom.resize(w);

    // Rows covered by each column: pixel centres inside the ellipse that
    // touches the box, at least the middle row(s).
    const double a = w / 2.0, b = h / 2.0;
    for (int i = 0; i < w; ++i) {
        const double u = (i + 0.5 - a) / a;
        const double half = b * std::sqrt(std::max(0.0, 1.0 - u * u));
        // For a 10 by 4 box, column 0 has u = -0.9 and half ≈ 0.87, so t = ceil(0.63) = 1 and btm
        // = floor(2.37) = 2, giving rows 1 and 2.
        int t = int(std::ceil(b - half - 0.5));
        int btm = int(std::floor(b + half - 0.5));
        if (t > btm) {
            // A column too thin to hold a pixel centre gets the middle row(s): rows 1 and 2 for h
            // = 4, row 2 alone for h = 5.
            t = (h - 1) / 2;
            btm = h / 2;
        }
        top[i] = std::max(0, t);
        bottom[i] = std::min(h - 1, btm);
    }

    // Each column's outline runs from its extreme row toward the extreme row
    // of its neighbours, so the outline is connected.
    shape.topEnd.resize(w);
    shape.bottomStart.resize(w);
    for (int i = 0; i < w; ++i) {
        const int neighbourTop = std::max(i > 0 ? top[i - 1] : 0, i + 1 < w ? top[i + 1] : 0);
        const int neighbourBottom = std::min(i > 0 ? bottom[i - 1] : h - 1, i + 1 < w ? bottom[i + 1] : h - 1);
        // The upper part runs from the column's top down to one row above the lower of its
        // neighbours' tops, so it touches them diagonally. With top 1 and a neighbour top of 4, it
        // covers rows 1 to 3. A missing neighbour counts as top 0 (bottom h-1) and so adds
        // nothing.
        int topEnd = std::max(top[i], std::min(neighbourTop - 1, bottom[i]));
        int bottomStart = std::min(bottom[i], std::max(neighbourBottom + 1, top[i]));
        if (i == 0 || i == w - 1) {  // the ends are closed vertically
            topEnd = bottom[i];
            bottomStart = bottom[i] + 1;
        }
        shape.topEnd[i] = topEnd;
        // Keeping bottomStart below topEnd stops the upper and lower parts from sharing a pixel,
        // so the outline holds each pixel once. The rows between the two parts are the interior.
        shape.bottomStart[i] = std::max(bottomStart, topEnd + 1);
    }
    return shape;
}

// Builds one closed path: the upper parts from left to right, then the lower parts from right to
// left. This is the order in which dotted pens count their dots.
std::vector<QPoint> ellipseOutline(const EllipseShape& shape) {
    std::vector<QPoint> outline;
    const int w = shape.width();
    auto add = [&](int col, int row) { outline.emplace_back(shape.left + col, shape.top + row); };
    // Upper half from left to right, then lower half back from right to left.
    for (int i = 0; i < w; ++i) {
        // A column belongs to the left half when its centre lies left of the middle: with w = 5,
        // that is columns 0 and 1, and the middle column 2 counts as right. Left-half parts are
        // walked upward and right-half parts downward, so consecutive pixels stay adjacent.
        const bool leftHalf = 2 * i + 1 < w;
        if (leftHalf)
            for (int r = shape.topEnd[i]; r >= shape.columnTop[i]; --r)
                add(i, r);
        else
            for (int r = shape.columnTop[i]; r <= shape.topEnd[i]; ++r)
                add(i, r);
    }
    for (int i = w - 1; i >= 0; --i) {
        const bool leftHalf = 2 * i + 1 < w;
        if (leftHalf)
            for (int r = shape.columnBottom[i]; r >= shape.bottomStart[i]; --r)
                add(i, r);
        else
            for (int r = shape.bottomStart[i]; r <= shape.columnBottom[i]; ++r)
                add(i, r);
    }
    return outline;
}

// The interior is every row strictly between a column's upper and lower parts; the end columns
// have none.
EllipsePixels ellipsePixels(int x1, int y1, int x2, int y2) {
    const EllipseShape shape = ellipseShape(x1, y1, x2, y2);
    EllipsePixels result;
    result.outline = ellipseOutline(shape);
    for (int i = 0; i < shape.width(); ++i)
        for (int r = shape.topEnd[i] + 1; r < shape.bottomStart[i]; ++r)
            result.interior.emplace_back(shape.left + i, shape.top + r);
    return result;
}

// Rounds half away from zero: at scale 1.5, 3 units become lround(4.5) = 5 device pixels.
int Canvas::device(int units) const { return scaled() ? int(std::lround(units * scale_)) : units; }

QPoint Canvas::device(QPoint units) const { return QPoint(device(units.x()), device(units.y())); }

// Maps the exclusive far corner and steps back one, so boxes that share an edge in units still
// meet without gap or overlap. At scale 1.5, (0,0)-(1,1) becomes (0,0)-(2,2), and a box starting
// at unit 2 starts at pixel 3.
QRect Canvas::deviceBox(const QRect& units) const {
    return scaled() ? QRect(device(units.topLeft()), device(units.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)) : units;
}

// Unlike the integer forms, this one multiplies by scale_ without checking scaled().
QPoint Canvas::device(QPointF units) const {
    return QPoint(int(std::lround(units.x() * scale_)), int(std::lround(units.y() * scale_)));
}

// The width is at least one device pixel: a width-1 pen is 2 pixels wide at scale 2 and still 1 at
// scale 0.4.
int Canvas::deviceWidth() const {
    const int units = std::max(1, pen.width);
    return scaled() ? std::max(1, int(std::lround(units * scale_))) : units;
}

// The on and off runs grow with the scale: at scale 2 each run is 6 pixels, so indices 0 to 5 are
// drawn and 6 to 11 skipped.
bool Canvas::dotVisible(std::size_t index) const {
    const std::size_t run = scaled() ? std::size_t(std::max(1L, std::lround(kDotRun * scale_))) : kDotRun;
    return (index / run) % 2 == 0;
}

// Pixels outside the image are dropped without error. XOR and Mask work on the colour bits and
// force alpha to opaque; XOR with the same colour twice restores the pixel.
void Canvas::plot(int x, int y, TColor color, PenMode mode) {
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
    const QRgb c = toQRgb(color);
    switch (mode) {
        case PenMode::Copy: line[x] = c; break;
        case PenMode::Xor: line[x] = 0xFF000000u | ((line[x] ^ c) & 0x00FFFFFFu); break;
        case PenMode::Mask: line[x] = 0xFF000000u | (line[x] & c); break;
    }
}

void Canvas::setPixel(int x, int y, TColor color) { plot(x, y, color, PenMode::Copy); }

// Reads outside the image return clBlack.
TColor Canvas::pixel(int x, int y) const {
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return clBlack;
    return fromQRgb(image_->pixel(x, y));
}

// Each point's index in the vector is its position in the dot pattern.
void Canvas::strokePath(const std::vector<QPoint>& path) {
    if (pen.style == PenStyle::Clear)
        return;
    const int width = deviceWidth();
    if (width <= 1) {
        for (std::size_t i = 0; i < path.size(); ++i)
            if (pen.style == PenStyle::Solid || dotVisible(i))
                plot(path[i].x(), path[i].y(), pen.color, pen.mode);
        return;
    }
    // A wide pen is solid (a thin dotted pen drawn wide by the scale keeps
    // its dots): a square of the pen's width around each point, every pixel
    // touched once so that XOR stays reversible.
    std::vector<QPoint> pixels;
    // The square spans `before` pixels up and left of the point and `after` pixels down and right:
    // width 4 gives offsets -1 to 2, width 3 gives -1 to 1.
    const int before = (width - 1) / 2, after = width / 2;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (dotted() && !dotVisible(i))
            continue;
        const QPoint& p = path[i];
        for (int dy = -before; dy <= after; ++dy)
            for (int dx = -before; dx <= after; ++dx)
                pixels.emplace_back(p.x() + dx, p.y() + dy);
    }
    // Copying or masking a pixel twice changes nothing; XOR must touch each
    // once.
    if (pen.mode == PenMode::Xor)
        sortUnique(pixels);
    for (const QPoint& p : pixels)
        plot(p.x(), p.y(), pen.color, pen.mode);
}

void Canvas::fillRow(int y, int fromX, int toX, TColor color, PenMode mode) {
    // Columns fromX..toX of row y, clipped before writing.
    if (!image_ || y < 0 || y >= image_->height())
        return;
    fromX = std::max(fromX, 0);
    toX = std::min(toX, image_->width() - 1);
    if (fromX > toX)
        return;
    QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
    const QRgb c = toQRgb(color);
    switch (mode) {
        case PenMode::Copy: std::fill(line + fromX, line + toX + 1, c); break;
        case PenMode::Xor:
            for (int x = fromX; x <= toX; ++x)
                line[x] = 0xFF000000u | ((line[x] ^ c) & 0x00FFFFFFu);
            break;
        case PenMode::Mask:
            for (int x = fromX; x <= toX; ++x)
                line[x] = 0xFF000000u | (line[x] & c);
            break;
    }
}

// The line starts at the stored device position instead of re-mapping penPos_, so chained lines
// share their joint pixel exactly.
void Canvas::lineTo(int x, int y) {
    const QPoint to = device(QPoint(x, y));
    strokeLine(penDevice_, to);
    penPos_ = QPoint(x, y);
    penDevice_ = to;
}

// penPos_ keeps the point rounded to whole units, while the device position comes from the exact
// fraction.
void Canvas::moveTo(QPointF at) {
    penPos_ = at.toPoint();
    penDevice_ = device(at);
}

void Canvas::lineTo(QPointF to) {
    const QPoint end = device(to);
    strokeLine(penDevice_, end);
    penPos_ = to.toPoint();
    penDevice_ = end;
}

// Handles three cases: a pen one device pixel wide; a one-unit pen made wider only by the scale,
// which is thickened across the line; and a truly wide pen, which strokePath stamps as squares.
void Canvas::strokeLine(QPoint from, QPoint to) {
    if (pen.style == PenStyle::Clear)
        return;
    const int width = deviceWidth();
    if (width <= 1) {
        std::size_t index = 0;
        walkLine(from, to, [&](int px, int py) {
            if (pen.style == PenStyle::Solid || dotVisible(index))
                plot(px, py, pen.color, pen.mode);
            ++index;
        });
    } else if (pen.width <= 1) {
        // A thin pen at a scale: as thick as a window pixel across the
        // line, so that its end pixel and its dots stay where they are.
        const bool flat = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
        std::size_t index = 0;
        walkLine(from, to, [&](int px, int py) {
            if (pen.style == PenStyle::Solid || dotVisible(index))
                for (int k = 0; k < width; ++k)
                    plot(flat ? px : px + k, flat ? py + k : py, pen.color, pen.mode);
            ++index;
        });
    } else {
        strokePath(linePixels(from, to));
    }
}

// The far edges are exclusive and the outline lies on the box's inner edge; with an outline, the
// fill is inset by one pixel. A 5 by 4 box at the origin fills columns 1 to 3 of rows 1 and 2, and
// the fill uses the pen's mode.
void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (scaled()) {
        scaledRectangle(x1, y1, x2, y2);
        return;
    }
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    const bool outlined = pen.style != PenStyle::Clear;
    const int inset = outlined ? 1 : 0;
    if (brush.style == BrushStyle::Solid && image_) {
        const int fromY = std::max(y1 + inset, 0), toY = std::min(y2 - inset, image_->height());
        for (int y = fromY; y < toY; ++y)
            fillRow(y, x1 + inset, x2 - inset - 1, brush.color, pen.mode);
    }
    if (!outlined)
        return;
    // The outline clockwise from the top-left corner, as four straight runs.
    const int right = x2 - 1, bottomRow = y2 - 1;
    std::size_t index = 0;
    auto run = [&](int x, int y, int dx, int dy, int length) {
        strokeRun(x, y, dx, dy, length, index);
        index += std::size_t(std::max(0, length));
    };
    // For a 5 by 4 box, the top row takes 5 pixels, the right side 3, the bottom 4 and the left 2:
    // 14 pixels, each drawn once, with the dot index carried round the corners. The last two runs
    // are skipped for a single row or column, where they would repeat pixels.
    run(x1, y1, 1, 0, right - x1 + 1);
    run(right, y1 + 1, 0, 1, bottomRow - y1);
    if (bottomRow > y1)
        run(right - 1, bottomRow, -1, 0, right - x1);
    if (right > x1)
        run(x1, bottomRow - 1, 0, -1, bottomRow - y1 - 1);
}

// Clamps the run's steps to the part within margin of the image, so a run far off the picture
// costs no plotting. For a run from x = -1000 of 3000 pixels on a 100-wide image with margin 1,
// only steps 999 to 1101 remain, covering x = -1 to 101.
void Canvas::strokeRun(int x, int y, int dx, int dy, int length, std::size_t firstIndex) {
    if (length <= 0 || !image_ || pen.style == PenStyle::Clear)
        return;
    // Only the part of the run near the picture is drawn; the pattern index
    // still counts from the run's start.
    const int margin = std::max(1, pen.width);
    auto range = [&](int start, int step, int limit, int& from, int& to) {
        if (step == 0) {
            if (start < -margin || start >= limit + margin)
                from = 1, to = 0;
            return;
        }
        // 64-bit arithmetic keeps start plus margin and limit from overflowing.
        const long long a = (step > 0 ? -margin - (long long)start : (long long)start - limit - margin);
        const long long b = (step > 0 ? (long long)limit + margin - start : (long long)start + margin);
        from = int(std::max<long long>(from, a));
        to = int(std::min<long long>(to, b));
    };
    int from = 0, to = length - 1;
    range(x, dx, image_->width(), from, to);
    range(y, dy, image_->height(), from, to);
    if (from > to)
        return;
    if (pen.width <= 1) {
        for (int k = from; k <= to; ++k)
            if (pen.style == PenStyle::Solid || dotVisible(firstIndex + std::size_t(k)))
                plot(x + k * dx, y + k * dy, pen.color, pen.mode);
        return;
    }
    std::vector<QPoint> path;
    for (int k = from; k <= to; ++k)
        path.emplace_back(x + k * dx, y + k * dy);
    strokePath(path);
}

// Always copies, whatever the pen's mode, filling the mapped box with its edges included.
void Canvas::fillRect(const QRect& rect) {
    if (brush.style == BrushStyle::Clear || !image_)
        return;
    const QRect box = deviceBox(rect.normalized());
    const int fromY = std::max(box.top(), 0), toY = std::min(box.bottom(), image_->height() - 1);
    for (int y = fromY; y <= toY; ++y)
        fillRow(y, box.left(), box.right(), brush.color, PenMode::Copy);
}

// Unscaled, the fill goes first and the outline is drawn over it.
void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (scaled()) {
        scaledEllipse(x1, y1, x2, y2, 0.0, kFullTurn, true);
        return;
    }
    const EllipseShape shape = ellipseShape(x1, y1, x2, y2);
    const bool outlined = pen.style != PenStyle::Clear;
    if (brush.style == BrushStyle::Solid && image_)
        fillEllipse(shape, outlined);
    if (outlined)
        strokePath(ellipseOutline(shape));
}

// Needs image_ to be non-null; ellipse checks this before calling.
void Canvas::fillEllipse(const EllipseShape& shape, bool outlined) {
    // The filled part of each column; without an outline the fill covers
    // the outline's rows too. A convex shape's columns meet each row in one
    // run, so the fill goes row by row over the visible part only.
    const int rowFrom = std::max(0, shape.top);
    const int rowTo = std::min(image_->height(), shape.top + shape.height);
    if (rowFrom >= rowTo)
        return;
    std::vector<int> runStart(rowTo - rowFrom, -1), runEnd(rowTo - rowFrom, -1);
    const int from = std::max(0, -shape.left), to = std::min(shape.width(), image_->width() - shape.left);
    for (int i = from; i < to; ++i) {
        int low = shape.top + (outlined ? shape.topEnd[i] + 1 : shape.columnTop[i]);
        int high = shape.top + (outlined ? shape.bottomStart[i] - 1 : shape.columnBottom[i]);
        low = std::max(low, rowFrom);
        high = std::min(high, rowTo - 1);
        const int x = shape.left + i;
        for (int r = low; r <= high; ++r) {
            if (runStart[r - rowFrom] < 0)
                runStart[r - rowFrom] = x;
            runEnd[r - rowFrom] = x;
        }
    }
    for (int r = rowFrom; r < rowTo; ++r)
        if (runStart[r - rowFrom] >= 0)
            fillRow(r, runStart[r - rowFrom], runEnd[r - rowFrom], brush.color, pen.mode);
}

// The centre is the middle of the box's pixel centres. Angles grow counter-clockwise on the screen
// from 0 to 2π, and an end at or before the start wraps by a full turn, so equal start and end
// points give the whole ellipse. A start to the right of the centre and an end above it give a
// quarter arc with sweep π/2.
void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    // Angles as seen on the screen, counter-clockwise positive.
    auto angleOf = [&](double x, double y) {
        double angle = std::atan2(-(y - cy), x - cx);
        return angle < 0 ? angle + 2 * std::numbers::pi : angle;
    };
    const double start = angleOf(x3, y3);
    double sweep = angleOf(x4, y4) - start;
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    if (scaled()) {
        scaledEllipse(x1, y1, x2, y2, start, sweep, false);
        return;
    }
    const std::vector<QPoint> outline = ellipseOutline(ellipseShape(x1, y1, x2, y2));
    std::vector<QPoint> path;
    // Outline pixels are kept by their angle, in outline order, not in order from the start point.
    for (const QPoint& p : outline) {
        double offset = angleOf(p.x(), p.y()) - start;
        if (offset < 0)
            offset += 2 * std::numbers::pi;
        if (offset <= sweep)
            path.push_back(p);
    }
    strokePath(path);
}

// Draws the text with its top-left corner at (x, y), then moves the pen position to the end of the
// text.
void Canvas::textOut(int x, int y, const QString& text) {
    if (!image_ || image_->isNull() || text.isEmpty())
        return;
    // At a scale the letters are drawn at the font's device size.
    QFont qfont = toQFont(font);
    if (scaled())
        qfont.setPixelSize(std::max(1, int(std::lround(qfont.pixelSize() * scale_))));
    const QString shown = displayText(font, text);
    QFontMetrics metrics(qfont);
    const QPoint at = device(QPoint(x, y));
    // The image's own device pixel ratio would scale the painter again.
    const qreal ratio = image_->devicePixelRatio();
    image_->setDevicePixelRatio(1.0);
    if (brush.style == BrushStyle::Solid) {
        QPainter painter(image_);
        painter.fillRect(QRect(at.x(), at.y(), metrics.horizontalAdvance(shown), metrics.height()),
                         toQColor(brush.color));
    }
    {
        QPainter painter(image_);
        // Without antialiasing, the letters use only the font colour, so no blended pixels appear.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(qfont);
        painter.setPen(toQColor(font.color));
        // drawText takes a baseline, so the ascent is added to the top.
        painter.drawText(at.x(), at.y() + metrics.ascent(), shown);
    }
    image_->setDevicePixelRatio(ratio);
    // At a scale, the advance is measured with the unscaled font, which keeps penPos_ in window
    // units.
    penPos_ = QPoint(x + (scaled() ? textWidth(text) : metrics.horizontalAdvance(shown)), y);
    penDevice_ = device(penPos_);
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(toQFont(font)).horizontalAdvance(displayText(font, text));
}

// The height does not depend on the text.
int Canvas::textHeight(const QString&) const { return QFontMetrics(toQFont(font)).height(); }

// The source part is stretched by nearest pixel to the destination's device box and plotted pixel
// by pixel, so clipping applies; Invert XORs the source over the image.
void Canvas::copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect, CopyMode mode) {
    if (!image_ || source.isNull() || destRect.isEmpty() || sourceRect.isEmpty())
        return;
    const QRect target = deviceBox(destRect);
    QImage part = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
    if (part.size() != target.size())
        part = part.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            plot(target.x() + x, target.y() + y, fromQRgb(from[x]),
                 mode == CopyMode::Invert ? PenMode::Xor : PenMode::Copy);
    }
}

void Canvas::draw(int x, int y, const QImage& source) {
    // A picture of device pixels covers its size in window units.
    const QSize units = source.deviceIndependentSize().toSize();
    copyRect(QRect(QPoint(x, y), units), source, source.rect());
}

// Works in device pixels throughout: each corner is mapped on its own, with the far edges
// exclusive.
void Canvas::scaledRectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int left = device(x1), right = device(x2), top = device(y1), bottom = device(y2);
    if (right - left <= 0 || bottom - top <= 0)
        return;
    const bool outlined = pen.style != PenStyle::Clear;
    // The outline lies inside the box as bands of the pen's device width.
    const int w = outlined ? std::min({deviceWidth(), (right - left + 1) / 2, (bottom - top + 1) / 2}) : 0;
    if (brush.style == BrushStyle::Solid && image_)
        for (int y = std::max(top + w, 0); y < std::min(bottom - w, image_->height()); ++y)
            fillRow(y, left + w, right - w - 1, brush.color, pen.mode);
    if (!outlined)
        return;
    // Every pixel of the outline once, so that XOR stays reversible; a dotted
    // pen leaves its gaps along each side.
    auto row = [&](int y) {
        for (int x = left; x < right; ++x)
            if (!dotted() || dotVisible(std::size_t(x - left)))
                plot(x, y, pen.color, pen.mode);
    };
    auto sides = [&](int y) {
        if (dotted() && !dotVisible(std::size_t(y - top)))
            return;
        for (int k = 0; k < w; ++k) {
            plot(left + k, y, pen.color, pen.mode);
            // The right band is skipped wherever it would fall on the left band in a narrow box.
            if (right - 1 - k >= left + w)
                plot(right - 1 - k, y, pen.color, pen.mode);
        }
    };
    for (int y = top; y < top + w; ++y)
        row(y);
    // The bottom band starts no higher than the end of the top band: a 3-row box with w = 2 draws
    // rows 0 and 1 as the top band and row 2 alone as the bottom.
    for (int y = std::max(bottom - w, top + w); y < bottom; ++y)
        row(y);
    for (int y = top + w; y < bottom - w; ++y)
        sides(y);
}

// Ring pixels are those in the outer ellipse's columns that lie outside the inner ellipse's rows;
// each column is walked once, jumping over its inner run. Without a pen, the inner span is the
// whole column, so only the fill is drawn. With fill false, as for arc, the inside is left
// untouched.
void Canvas::scaledEllipse(int x1, int y1, int x2, int y2, double fromAngle, double sweep, bool fill) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int left = device(x1), right = device(x2), top = device(y1), bottom = device(y2);
    const EllipseShape outer = ellipseShape(left, top, right, bottom);
    if (outer.width() == 0 || !image_)
        return;
    const bool outlined = pen.style != PenStyle::Clear;
    const int w = outlined ? deviceWidth() : 0;
    // The outline is the ring between the ellipse and the one inset by the
    // pen's width; the fill is what lies inside the ring.
    const EllipseShape inner = ellipseShape(left + w, top + w, right - w, bottom - w);
    // The rows of column x inside the inner ellipse (none: first > last).
    auto innerRows = [&inner](int x) {
        const int i = x - inner.left;
        if (i < 0 || i >= inner.width())
            return std::pair(1, 0);
        return std::pair(inner.top + inner.columnTop[std::size_t(i)], inner.top + inner.columnBottom[std::size_t(i)]);
    };
    const bool filled = fill && brush.style == BrushStyle::Solid;
    // The whole ring is drawn unless it is an arc or dotted; only then does
    // a ring pixel need its angle.
    const bool wholeRing = sweep >= kFullTurn && !dotted();
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    // The outline's pixel count turns an angle into an approximate dot index.
    const double perimeter = dotted() ? double(ellipseOutline(outer).size()) : 0.0;
    auto onOutline = [&](int x, int y) {
        if (wholeRing)
            return true;
        double angle = std::atan2(-(y - cy), x - cx);
        if (angle < 0)
            angle += kFullTurn;
        double offset = angle - fromAngle;
        if (offset < 0)
            offset += kFullTurn;
        if (offset > sweep)
            return false;
        // Dots counted clockwise from the left end, as on the outline.
        const double clockwise = std::fmod(std::numbers::pi - angle + kFullTurn, kFullTurn);
        return !dotted() || dotVisible(std::size_t(clockwise / kFullTurn * perimeter));
    };
    // The inside of a convex shape meets each row in one run: the columns
    // give each row's run, filled at once after the ring.
    const int rowFrom = std::max(0, outer.top), rowTo = std::min(image_->height(), outer.top + outer.height);
    std::vector<int> runStart(std::size_t(std::max(0, rowTo - rowFrom)), -1), runEnd(runStart.size(), -1);
    const int columnFrom = std::max(0, -outer.left), columnTo = std::min(outer.width(), image_->width() - outer.left);
    for (int i = columnFrom; i < columnTo; ++i) {
        const int x = outer.left + i;
        auto [innerFirst, innerLast] = outlined ? innerRows(x) : std::pair(outer.top, outer.top + outer.height - 1);
        const int first = std::max(rowFrom, outer.top + outer.columnTop[std::size_t(i)]);
        const int last = std::min(rowTo - 1, outer.top + outer.columnBottom[std::size_t(i)]);
        innerFirst = std::max(innerFirst, first);
        innerLast = std::min(innerLast, last);
        for (int y = first; y <= last; ++y) {
            if (y >= innerFirst && y <= innerLast) {
                if (filled)
                    for (int r = y; r <= innerLast; ++r) {
                        int& from = runStart[std::size_t(r - rowFrom)];
                        if (from < 0)
                            from = x;
                        runEnd[std::size_t(r - rowFrom)] = x;
                    }
                // Skips the inner run in one step; the loop's increment then continues below it.
                y = innerLast;
                continue;
            }
            if (onOutline(x, y))
                plot(x, y, pen.color, pen.mode);
        }
    }
    for (int r = rowFrom; r < rowTo; ++r)
        if (runStart[std::size_t(r - rowFrom)] >= 0)
            fillRow(r, runStart[std::size_t(r - rowFrom)], runEnd[std::size_t(r - rowFrom)], brush.color, pen.mode);
}

// The canvas holds the image's address from the start; setSize then fills the image and points the
// canvas at it again.
Bitmap::Bitmap(int width, int height) : canvas(&image) { setSize(width, height); }

// A scale at or below 0, or exactly 1, means no scaling. 100 by 50 units at scale 1.5 give a 150
// by 75 image whose pixel ratio makes its device-independent size 100 by 50 again.
QImage deviceImage(QSize units, double scale) {
    const bool scaled = scale > 0.0 && scale != 1.0;
    const int w = std::max(0, scaled ? int(std::lround(units.width() * scale)) : units.width());
    const int h = std::max(0, scaled ? int(std::lround(units.height() * scale)) : units.height());
    QImage image(w, h, QImage::Format_RGB32);
    if (scaled)
        image.setDevicePixelRatio(scale);
    return image;
}

// True when an existing image already has the requested unit size and exactly the requested ratio.
bool isDeviceImage(const QImage& image, QSize units, double scale) {
    return !image.isNull() && image.deviceIndependentSize().toSize() == units && image.devicePixelRatio() == scale;
}

// Makes a new white image each time; the canvas scale becomes the image's pixel ratio, which is 1
// when unscaled.
void Bitmap::setSize(int width, int height, double scale) {
    image = deviceImage(QSize(width, height), scale);
    image.fill(toQRgb(clWhite));
    canvas.setImage(&image);
    canvas.setScale(image.devicePixelRatio());
}

// Converts device pixels back to units, rounded: 151 pixels at ratio 1.5 give 101.
int Bitmap::scaledDown(int devicePixels) const {
    const qreal ratio = image.devicePixelRatio();
    return ratio == 1.0 ? devicePixels : int(std::lround(devicePixels / ratio));
}

}  // namespace platform
