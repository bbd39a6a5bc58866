#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>

namespace streuwerk {

// A shape control on top of a picture: a rectangle or an ellipse filling
// the control, outlined with its pen and filled with its brush. What pen
// and brush leave free shows the picture below.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Ellipse };

    Shape(Kind kind, const platform::Pen& pen, const platform::Brush& brush, const QString& name, const QString& hint,
          QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // The look at the current size: unpainted pixels are transparent.
    const QImage& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    Kind kind_;
    platform::Pen pen_;
    platform::Brush brush_;
    QImage look_;
};

}  // namespace streuwerk
