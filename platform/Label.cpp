/*
 * A label that emits captionChanged and, with auto-size on, resizes to its text whenever the
 * caption changes or auto-size is switched on.
 */
#include "platform/Label.h"

#include <QFontMetrics>

namespace platform {

Label::Label(const QString& caption, QWidget* parent, const QString& name) : QLabel(caption, parent) {
    setObjectName(name);
}

void Label::setCaption(const QString& caption) {
    // The same caption causes neither a resize nor a signal.
    if (caption == text())
        return;
    setText(caption);
    fitToText();
    emit captionChanged(caption);
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

void Label::fitToText() {
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text()) + 1;
    const int height = metrics.height();
    // A right-aligned label keeps its right edge fixed: at x 100 with width 50, a new width of 30
    // moves it to x 120.
    if (alignment() & Qt::AlignRight)
        setGeometry(x() + this->width() - width, y(), width, height);
    else
        setGeometry(x(), y(), width, height);
}

}  // namespace platform
