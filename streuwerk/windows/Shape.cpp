#include "streuwerk/windows/Shape.h"

#include "platform/Hints.h"

#include <QPaintEvent>
#include <QPainter>

namespace streuwerk {

namespace {

// A colour no shape uses; what keeps it after drawing stays transparent.
constexpr platform::TColor kUnpainted = 0x00010203;

}  // namespace

Shape::Shape(Kind kind, const platform::Pen& pen, const platform::Brush& brush, const QString& name,
             const QString& hint, QWidget* parent)
    : QWidget(parent), kind_(kind), pen_(pen), brush_(brush) {
    setObjectName(name);
    platform::setHint(this, hint, true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::render() {
    platform::Bitmap bitmap(width(), height());
    bitmap.image.fill(platform::toQRgb(kUnpainted));
    platform::Canvas& c = bitmap.canvas;
    c.pen = pen_;
    c.brush = brush_;
    // A wide pen is a square around each outline point; the outline is
    // moved inward so that the whole stroke stays inside the control.
    const bool outlined = pen_.style != platform::PenStyle::Clear && pen_.width > 1;
    const int before = outlined ? (pen_.width - 1) / 2 : 0, after = outlined ? pen_.width / 2 : 0;
    if (kind_ == Kind::Rectangle)
        c.rectangle(before, before, width() - after, height() - after);
    else
        c.ellipse(before, before, width() - after, height() - after);
    look_ = QImage(bitmap.image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < look_.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(bitmap.image.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(look_.scanLine(y));
        for (int x = 0; x < look_.width(); ++x)
            to[x] = platform::fromQRgb(from[x]) == kUnpainted ? 0u : from[x];
    }
}

void Shape::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    render();
}

void Shape::paintEvent(QPaintEvent* event) {
    if (look_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), look_, event->rect());
}

}  // namespace streuwerk
