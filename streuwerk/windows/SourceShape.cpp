#include "streuwerk/windows/SourceShape.h"

#include "platform/Colors.h"
#include "platform/Hints.h"

#include <QMouseEvent>
#include <QPainter>

namespace streuwerk {

SourceShape::SourceShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RadioProbe"));
    resize(kWidth, kHeight);
    // The hint exists but is never shown.
    platform::setHint(this, QStringLiteral("Radioaktive Präparat, Einstellmöglichkeit oben durch Stoßparameter"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Its right click fires a shot; the picture's menu must not open over it.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void SourceShape::paintEvent(QPaintEvent*) {
    // A control's own look, not a picture: the rounded outline of the shape.
    QPainter painter(this);
    const QColor red = platform::toQColor(platform::clRed);
    painter.setPen(red);
    painter.setBrush(red);
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 3, 3);
}

void SourceShape::mousePressEvent(QMouseEvent* event) { emit mousePressed(event->buttons(), event->modifiers()); }

void SourceShape::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(int(event->position().y())); }

void SourceShape::mouseReleaseEvent(QMouseEvent*) { emit mouseReleased(); }

}  // namespace streuwerk
