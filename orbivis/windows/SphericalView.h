#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"

#include <QString>

namespace orbivis {

// Largest square of the angular factor over theta = 0, 1, ..., 360 degrees.
double sphericalMaximum(WaveKernel kernel);

// Caption of the spherical window for l and m.
QString sphericalCaption(int l, int m);

// The spherical-function view, window object "Form6": |Y(l,m)|^2 as a polar diagram in a plane
// through the z axis, with a sketch of the angle theta.
class SphericalView : public ViewForm {
    Q_OBJECT
public:
    explicit SphericalView(QWidget* parent = nullptr);

    void FormCreate();
    // A handler of its own name that blanks the view as FormLeer does.
    void FormLeer2();  // NOLINT(bugprone-virtual-near-miss)
    virtual void FormPaint();

    // Plot radius of the last picture, px.
    int plotRadius() const { return plotRadius_; }

    // |Y(l,m)|^2 against theta, once drawn.
    bool hasDataTable() const override { return pictureDrawn(); }
    platform::DataTable dataTable() const override;
    bool drawsAtDevicePixels() const override { return true; }

protected:
    QString describeDrawn() const override;
    bool redrawForPrint() override { return paintAgain(this, &SphericalView::FormPaint); }

private:
    void drawAngleSketch();
    void drawAxes();
    void drawCurve();

    int plotRadius_ = 0;
    struct {
        int l = 0, m = 0;
    } drawnAngular_;
};

}  // namespace orbivis
