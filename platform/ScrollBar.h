#pragma once

#include <QScrollBar>
namespace platform {

// Scroll bar whose position assigned in code (setPosition) is clamped to its
// range and emits `changed` only when the position really changes; moving
// it with the mouse or keys emits it too, and so does a new range
// (assignRange) that moves the position.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr, const QString& name = QString());

    int position() const { return value(); }
    void setPosition(int position);
    void assignRange(int minimum, int maximum);
    void setLargeChange(int step) { setPageStep(step); }
    void setSmallChange(int step) { setSingleStep(step); }

signals:
    void changed();

private:
    bool assigning_ = false;
};

}  // namespace platform
