#include "platform/ScrollBar.h"

#include <QSignalBlocker>
#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name)
    : QScrollBar(orientation, parent) {
    setObjectName(name);
    // Reached with Tab and moved with the arrow keys; a click leaves the
    // focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!assigning_)
            emit changed();
    });
}

void ScrollBar::setPosition(int position) {
    const int clamped = std::clamp(position, minimum(), maximum());
    if (clamped == value())
        return;
    assigning_ = true;
    setValue(clamped);
    assigning_ = false;
    emit changed();
}

void ScrollBar::assignRange(int minimum, int maximum) {
    const int before = value();
    assigning_ = true;
    setRange(minimum, maximum);
    assigning_ = false;
    if (value() != before)
        emit changed();
}

}  // namespace platform
