#include "platform/ScrollBar.h"

#include <QSignalBlocker>
#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name)
    : QScrollBar(orientation, parent) {
    setObjectName(name);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!assigning_ && onChange)
            onChange();
    });
}

void ScrollBar::setPosition(int position) {
    const int clamped = std::clamp(position, minimum(), maximum());
    if (clamped == value())
        return;
    assigning_ = true;
    setValue(clamped);
    assigning_ = false;
    if (onChange)
        onChange();
}

void ScrollBar::setRange(int minimum, int maximum) {
    const int before = value();
    assigning_ = true;
    QScrollBar::setRange(minimum, maximum);
    assigning_ = false;
    if (value() != before && onChange)
        onChange();
}

}  // namespace platform
