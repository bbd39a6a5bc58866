#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"

#include <QString>

namespace orbivis {

// What the radial window plots against r.
enum class RadialCurve {
    R,          // R(n,l) with its sign (FormPaint3)
    RSquared,   // R^2 (FormPaint)
    r2RSquared  // r^2 R^2 (FormPaint2)
};

// The curve's value at kernel.Radius.
double radialCurveValue(const WaveKernel& kernel, RadialCurve curve);

struct RadialScan {
    double maximum = 0.0;  // largest sampled value (|R| for the R curve)
    int evaluations = 0;   // RadialFkt calls
};

// Samples r = 0, s, 2s, ... up to 2(n+1)^2 (at most 400) with s = S/2000,
// at least 0.01, S the size of the coordinate system in length units.
RadialScan radialMaximum(WaveKernel kernel, RadialCurve curve, int size);

// Ticks of the r axis: k = 0 .. last, the k-th labelled k * spacing length
// units.
struct RadialTicks {
    int spacing = 1;  // length units
    int last = 0;
};
RadialTicks radialTicks(int size);

// <r> = (3n^2 - l(l+1)) / 2 in length units.
double radialExpectation(int n, int l);
// "radialer Erwartungswert :" followed by <r> and the unit.
QString expectationHint(double expectation, const QString& unit);

// The radial-function view, window object "Form5": R, R^2 or r^2 R^2 against r, with the
// expectation-value bar in the r^2 R^2 mode.
class RadialView : public ViewForm {
    Q_OBJECT
public:
    explicit RadialView(QWidget* parent = nullptr);

    void FormCreate();
    // Blanks the picture and shows it at once.
    void FormLeer() override;
    void FormLeer2();
    void FormPaint();   // R^2
    void FormPaint2();  // r^2 R^2
    void FormPaint3();  // R
    // The axes for P pixels per length unit, at the bottom or in the middle.
    void ZeichneAchsen(double P);
    void ZeichneAchsenMitte(double P);

    QWidget* Shape1 = nullptr;

private:
    // Common start of the paint routines; false when nothing is to be drawn.
    bool startPaint(const QString& caption, bool captionAsHint);
    // Pixels per length unit of this picture, recorded in PixelProEinheit
    // as every view records the scale it draws with.
    double beginScale();
    void drawCurve(RadialCurve curve, double P);
    void placeExpectationBar(double P);
    void drawAxes(int baseLine, int unitTextTop, double P);

    double curveMaximum_ = 0.0;
};

}  // namespace orbivis
