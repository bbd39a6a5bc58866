#pragma once

#include <QScrollBar>
#include <functional>

namespace platform {

// Scroll bar whose position assigned in code is clamped to its range and
// runs the change handler only when the position really changes; moving it
// with the mouse or keys runs the handler too.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr, const QString& name = QString());

    int position() const { return value(); }
    void setPosition(int position);
    void setRange(int minimum, int maximum);
    void setLargeChange(int step) { setPageStep(step); }
    void setSmallChange(int step) { setSingleStep(step); }

    std::function<void()> onChange;

private:
    bool assigning_ = false;
};

}  // namespace platform
