#include "platform/Canvas.h"

#include <QPainter>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kDotRun = 3;  // a dotted pen: three pixels on, three off

bool dotVisible(std::size_t index) { return (index / kDotRun) % 2 == 0; }

void sortUnique(std::vector<QPoint>& points) {
    auto less = [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

}  // namespace

std::vector<QPoint> linePixels(QPoint a, QPoint b) {
    std::vector<QPoint> pixels;
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = std::abs(b.y() - y);
    const int sx = b.x() > x ? 1 : -1, sy = b.y() > y ? 1 : -1;
    pixels.reserve(std::max(dx, dy));
    if (dx >= dy) {
        int error = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            pixels.emplace_back(x, y);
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
            pixels.emplace_back(x, y);
            if (error > 0 || (error == 0 && sy > 0)) {
                x += sx;
                error -= 2 * dy;
            }
            error += 2 * dx;
            y += sy;
        }
    }
    return pixels;
}

EllipsePixels ellipsePixels(int x1, int y1, int x2, int y2) {
    EllipsePixels result;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return result;

    // Rows covered by each column: pixel centres inside the ellipse that
    // touches the box, at least the middle row(s).
    std::vector<int> top(w), bottom(w);
    const double a = w / 2.0, b = h / 2.0;
    for (int i = 0; i < w; ++i) {
        const double u = (i + 0.5 - a) / a;
        const double half = b * std::sqrt(std::max(0.0, 1.0 - u * u));
        int t = int(std::ceil(b - half - 0.5));
        int btm = int(std::floor(b + half - 0.5));
        if (t > btm) {
            t = (h - 1) / 2;
            btm = h / 2;
        }
        top[i] = std::max(0, t);
        bottom[i] = std::min(h - 1, btm);
    }

    // Each column's outline runs from its extreme row toward the extreme row
    // of its neighbours, so the outline is connected.
    std::vector<int> topEnd(w), bottomStart(w);
    for (int i = 0; i < w; ++i) {
        const int neighbourTop = std::max(i > 0 ? top[i - 1] : 0, i + 1 < w ? top[i + 1] : 0);
        const int neighbourBottom = std::min(i > 0 ? bottom[i - 1] : h - 1, i + 1 < w ? bottom[i + 1] : h - 1);
        topEnd[i] = std::max(top[i], std::min(neighbourTop - 1, bottom[i]));
        bottomStart[i] = std::min(bottom[i], std::max(neighbourBottom + 1, top[i]));
        if (i == 0 || i == w - 1) {  // the ends are closed vertically
            topEnd[i] = bottom[i];
            bottomStart[i] = bottom[i] + 1;
        }
    }

    auto add = [&](int col, int row) { result.outline.emplace_back(x1 + col, y1 + row); };
    // Upper half from left to right, then lower half back from right to left.
    for (int i = 0; i < w; ++i) {
        const bool rising = 2 * i + 1 < w;
        if (rising)
            for (int r = topEnd[i]; r >= top[i]; --r) add(i, r);
        else
            for (int r = top[i]; r <= topEnd[i]; ++r) add(i, r);
    }
    for (int i = w - 1; i >= 0; --i) {
        const int from = std::max(bottomStart[i], topEnd[i] + 1);
        const bool leftHalf = 2 * i + 1 < w;
        if (leftHalf)
            for (int r = bottom[i]; r >= from; --r) add(i, r);
        else
            for (int r = from; r <= bottom[i]; ++r) add(i, r);
    }
    for (int i = 0; i < w; ++i)
        for (int r = topEnd[i] + 1; r < std::max(bottomStart[i], topEnd[i] + 1); ++r)
            result.interior.emplace_back(x1 + i, y1 + r);
    return result;
}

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

TColor Canvas::pixel(int x, int y) const {
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return clBlack;
    return fromQRgb(image_->pixel(x, y));
}

void Canvas::strokePath(const std::vector<QPoint>& path) {
    if (pen.style == PenStyle::Clear)
        return;
    if (pen.width <= 1) {
        for (std::size_t i = 0; i < path.size(); ++i)
            if (pen.style == PenStyle::Solid || dotVisible(i))
                plot(path[i].x(), path[i].y(), pen.color, pen.mode);
        return;
    }
    // A wide pen is always solid: a square of the pen's width around each
    // point, every pixel touched once so that XOR stays reversible.
    std::vector<QPoint> pixels;
    const int before = (pen.width - 1) / 2, after = pen.width / 2;
    for (const QPoint& p : path)
        for (int dy = -before; dy <= after; ++dy)
            for (int dx = -before; dx <= after; ++dx)
                pixels.emplace_back(p.x() + dx, p.y() + dy);
    sortUnique(pixels);
    for (const QPoint& p : pixels)
        plot(p.x(), p.y(), pen.color, pen.mode);
}

void Canvas::fillPixels(const std::vector<QPoint>& pixels) {
    if (brush.style == BrushStyle::Clear)
        return;
    for (const QPoint& p : pixels)
        plot(p.x(), p.y(), brush.color, pen.mode);
}

void Canvas::lineTo(int x, int y) {
    strokePath(linePixels(penPos_, QPoint(x, y)));
    penPos_ = QPoint(x, y);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    const bool outlined = pen.style != PenStyle::Clear;
    std::vector<QPoint> interior;
    const int inset = outlined ? 1 : 0;
    for (int y = y1 + inset; y < y2 - inset; ++y)
        for (int x = x1 + inset; x < x2 - inset; ++x)
            interior.emplace_back(x, y);
    fillPixels(interior);
    if (!outlined)
        return;
    std::vector<QPoint> outline;
    const int right = x2 - 1, bottomRow = y2 - 1;
    for (int x = x1; x <= right; ++x) outline.emplace_back(x, y1);
    for (int y = y1 + 1; y <= bottomRow; ++y) outline.emplace_back(right, y);
    if (bottomRow > y1)
        for (int x = right - 1; x >= x1; --x) outline.emplace_back(x, bottomRow);
    if (right > x1)
        for (int y = bottomRow - 1; y > y1; --y) outline.emplace_back(x1, y);
    strokePath(outline);
}

void Canvas::fillRect(const QRect& rect) {
    if (brush.style == BrushStyle::Clear || !image_)
        return;
    const QRect clipped = rect.normalized().intersected(image_->rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            plot(x, y, brush.color, PenMode::Copy);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    EllipsePixels pixels = ellipsePixels(x1, y1, x2, y2);
    if (pen.style == PenStyle::Clear) {
        // Without an outline the fill covers the outline's pixels too.
        pixels.interior.insert(pixels.interior.end(), pixels.outline.begin(), pixels.outline.end());
        sortUnique(pixels.interior);
        fillPixels(pixels.interior);
        return;
    }
    fillPixels(pixels.interior);
    strokePath(pixels.outline);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const EllipsePixels pixels = ellipsePixels(x1, y1, x2, y2);
    const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    // Angles as seen on the screen, counter-clockwise positive.
    auto angleOf = [&](double x, double y) {
        double angle = std::atan2(-(y - cy), x - cx);
        return angle < 0 ? angle + 2 * M_PI : angle;
    };
    const double start = angleOf(x3, y3);
    double sweep = angleOf(x4, y4) - start;
    if (sweep <= 0)
        sweep += 2 * M_PI;
    std::vector<QPoint> path;
    for (const QPoint& p : pixels.outline) {
        double offset = angleOf(p.x(), p.y()) - start;
        if (offset < 0)
            offset += 2 * M_PI;
        if (offset <= sweep)
            path.push_back(p);
    }
    strokePath(path);
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (!image_ || image_->isNull() || text.isEmpty())
        return;
    const QFont qfont = toQFont(font);
    const QString shown = displayText(font, text);
    QFontMetrics metrics(qfont);
    if (brush.style == BrushStyle::Solid) {
        QPainter painter(image_);
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                         toQColor(brush.color));
    }
    QPainter painter(image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(qfont);
    painter.setPen(toQColor(font.color));
    painter.drawText(x, y + metrics.ascent(), shown);
    penPos_ = QPoint(x + metrics.horizontalAdvance(shown), y);
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(toQFont(font)).horizontalAdvance(displayText(font, text));
}

int Canvas::textHeight(const QString&) const {
    return QFontMetrics(toQFont(font)).height();
}

void Canvas::copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect,
                      CopyMode mode) {
    if (!image_ || source.isNull() || destRect.isEmpty() || sourceRect.isEmpty())
        return;
    QImage part = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
    if (part.size() != destRect.size())
        part = part.scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            plot(destRect.x() + x, destRect.y() + y, fromQRgb(from[x]),
                 mode == CopyMode::Invert ? PenMode::Xor : PenMode::Copy);
    }
}

void Canvas::draw(int x, int y, const QImage& source) {
    copyRect(QRect(x, y, source.width(), source.height()), source, source.rect());
}

Bitmap::Bitmap(int width, int height) : canvas(&image) { setSize(width, height); }

void Bitmap::setSize(int width, int height) {
    image = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    image.fill(toQRgb(clWhite));
    canvas.setImage(&image);
}

}  // namespace platform
