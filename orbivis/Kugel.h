#pragma once

#include "orbivis/wavekernel.h"
#include "platform/Canvas.h"
#include "platform/MdiForm.h"

#include <QString>

class QMouseEvent;
class QShowEvent;

namespace orbivis {

// Largest square of the angular factor over theta = 0, 1, ..., 360 degrees.
double sphericalMaximum(WaveKernel kernel);

// Caption of the spherical window for l and m.
QString sphericalCaption(int l, int m);

// The spherical-function window: |Y(l,m)|^2 as a polar diagram in a plane
// through the z axis, with a sketch of the angle theta.
class TForm6 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormLeer2();
    virtual void FormPaint();

    const platform::Bitmap& bitmap() const { return bitmap_; }
    // Plot radius of the last picture, px.
    int plotRadius() const { return plotRadius_; }
    QWidget* Image1 = nullptr;

protected:
    void FormResize() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Opening the window from its icon counts as a resize, as it does on
    // the desktop the viewer was made for: the view asks to be redrawn.
    void showEvent(QShowEvent* event) override;

private:
    void fillWhite();
    void drawAngleSketch();
    void drawAxes();
    void drawCurve();

    platform::Bitmap bitmap_;
    int plotRadius_ = 0;
};

}  // namespace orbivis
