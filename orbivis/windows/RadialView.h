#pragma once

#include "orbivis/physics/RadialCurve.h"
#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"

#include <QString>
#include <optional>

namespace orbivis {

// Ticks of the r axis: k = 0 .. last, the k-th labelled k * spacing length
// units.
struct RadialTicks {
    int spacing = 1;  // length units
    int last = 0;
};
RadialTicks radialTicks(int size);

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

    // The state, the curve, its nodes and maxima and <r>, in words.
    QString describePicture() const override;
    // r, R, R^2 and r^2 R^2 over the picture's range, once drawn.
    bool hasDataTable() const override { return drawn_.has_value(); }
    platform::DataTable dataTable() const override;
    bool drawsAtDevicePixels() const override { return true; }

protected:
    // The curve last drawn, once more.
    bool redrawForPrint() override;

private:
    // Common start of the paint routines; false when nothing is to be drawn.
    bool startPaint(const QString& caption, bool captionAsHint);
    // Pixels per length unit of this picture, recorded in PixelProEinheit
    // as every view records the scale it draws with.
    double beginScale();
    void drawCurve(RadialCurve curve, double P);
    // Remembers what the picture shows, for its words, and announces the
    // change to assistive tools.
    void noteDrawnCurve(RadialCurve curve);
    void placeExpectationBar(double P);
    void drawAxes(int baseLine, int unitTextTop, double P);

    double curveMaximum_ = 0.0;
    struct DrawnCurve {
        WaveKernel kernel;
        RadialCurve curve;
        QString unit;
        int size;
        QString pair;  // "Proton - Elektron"
    };
    std::optional<DrawnCurve> drawn_;  // what the picture shows, once drawn
};

}  // namespace orbivis
