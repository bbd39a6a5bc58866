#pragma once

#include <QWidget>
namespace streuwerk {

// Control object "RadioProbe": the red source shape of the trajectory view: a rounded rectangle whose
// vertical centre marks the impact parameter. It reports the mouse to its
// window, which moves it.
class SourceShape : public QWidget {
    Q_OBJECT
public:
    explicit SourceShape(QWidget* parent = nullptr);

    static constexpr int kWidth = 25;
    static constexpr int kHeight = 9;
    static constexpr int kLeft = 32;

signals:
    // buttons and modifiers of the press; y within the shape
    void mousePressed(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void mouseMoved(int y);
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace streuwerk
