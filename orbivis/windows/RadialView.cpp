/*
 * Draws the radial function of the current state as a red curve on a white bitmap, in one of three
 * forms. R^2 and r^2R^2 stand on a baseline near the bottom, and r^2R^2 adds a blue bar at the
 * radial expectation value; R is drawn around a middle axis. Each FormPaint variant fills the
 * bitmap, sets the pixels per length unit from width and zoom, draws the curve scaled to its
 * maximum, adds the axes and records in drawn_ what it drew. redrawForPrint repeats the recorded
 * form, describePicture and dataTable use the recorded kernel, unit and size, and both clearing
 * methods reset the record.
 */
#include "orbivis/windows/RadialView.h"

#include "orbivis/physics/DataTables.h"

#include "orbivis/physics/ProgramState.h"
#include "platform/Colors.h"
#include "platform/Hints.h"
#include "platform/Screen.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace orbivis {

namespace {
constexpr int kWindowNumber = 5;  // this window's value of MaxFenster
constexpr int kAxisX = 15;        // px, the value axis and the curve's r = 0
}  // namespace

RadialTicks radialTicks(int size) {
    struct Band {
        int largestSize;
        int spacing;
    };
    // Each band gives the tick spacing for sizes up to its bound. For example, size 15 falls in
    // {21, 4}: the spacing is 4 and last = 14 / 4 + 1 = 4, so the ticks run from 0 to 16.
    static constexpr Band kBands[] = {{6, 1},   {11, 2},   {21, 4},   {41, 8},   {61, 10},
                                      {91, 20}, {151, 40}, {250, 50}, {400, 100}};
    // Sizes up to 6 get one tick per unit with last = size. A size of 0 or less gives last = 0, so
    // only the 0 tick is drawn.
    if (size <= 6)
        return {1, std::max(size, 0)};
    for (const Band& band : kBands)
        if (size <= band.largestSize)
            return {band.spacing, (size - 1) / band.spacing + 1};
    // Beyond 400, the spacing stays 100. For example, size 650 gives last = 649 / 100 + 1 = 7.
    return {100, (size - 1) / 100 + 1};
}

QString expectationHint(double expectation, const QString& unit) {
    return QStringLiteral("radialer Erwartungswert :") + platform::FixedText(expectation, 3, 1) + QStringLiteral(" [") +
           unit + QStringLiteral("]");
}

RadialView::RadialView(QWidget* parent)
    : ViewForm(
          QStringLiteral("Form5"),
          {.windowNumber = kWindowNumber, .redrawRequest = &ProgramState::NeuRadial, .emptyColor = platform::clWhite},
          parent) {
    setCaption(QStringLiteral("Radial Function"));
    setHint(QStringLiteral("Radial Function"));

    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // Shape1 is the 2 px blue bar. Only placeExpectationBar shows it, and every startPaint hides
    // it.
    Shape1->setAutoFillBackground(true);
    QPalette blue = Shape1->palette();
    blue.setColor(QPalette::Window, platform::toQColor(platform::clBlue));
    Shape1->setPalette(blue);
    Shape1->setGeometry(0, 0, 2, 65);
    Shape1->hide();
}

void RadialView::FormCreate() {
    const int H = state().FreieHoehe;
    setBounds(0, (H / 3) * 2, platform::screenWidth() * 2 / 5, H / 3 - 20);
    bitmap_.canvas.font.name = QStringLiteral("Arial");
    bitmap_.canvas.font.size = 8;
    bitmap_.canvas.font.bold = true;
    setWindowState(platform::WindowState::Minimized);
}

void RadialView::FormLeer() {
    fill(platform::clWhite);
    repaintPicture();
    drawn_.reset();
    announcePictureChanged();
}

// The picture shows the blank at the next paint.
void RadialView::FormLeer2() {
    ViewForm::FormLeer();
    drawn_.reset();
    announcePictureChanged();
}

bool RadialView::startPaint(const QString& caption, bool captionAsHint) {
    setCaption(caption);
    if (captionAsHint)
        setHint(caption);
    Shape1->hide();
    // When painting is suppressed, the caller draws nothing, and drawn_ keeps its earlier record.
    return !paintingSuppressed();
}

void RadialView::FormPaint() {
    if (!startPaint(QStringLiteral("R(n,l)^2 : Radial Function^2"), true))
        return;
    fill(platform::clWhite);
    const double P = beginScale();
    drawCurve(RadialCurve::RSquared, P);
    ZeichneAchsen(P);
    noteDrawnCurve(RadialCurve::RSquared);
}

void RadialView::FormPaint2() {
    if (!startPaint(QStringLiteral("r^2*R(n,l)^2: r^2*Radial Function^2"), false))
        return;
    fill(platform::clWhite);
    const double P = beginScale();
    drawCurve(RadialCurve::r2RSquared, P);
    ZeichneAchsen(P);
    noteDrawnCurve(RadialCurve::r2RSquared);
}

void RadialView::FormPaint3() {
    if (!startPaint(QStringLiteral("R(n,l): Radial Function"), false))
        return;
    fill(platform::clWhite);
    const double P = beginScale();
    drawCurve(RadialCurve::R, P);
    ZeichneAchsenMitte(P);
    noteDrawnCurve(RadialCurve::R);
}

bool RadialView::redrawForPrint() {
    // There is nothing to repeat before the first drawing. Otherwise the same FormPaint variant
    // runs again, taking its values from the current state.
    if (!drawn_)
        return false;
    switch (drawn_->curve) {
        case RadialCurve::RSquared: FormPaint(); break;
        case RadialCurve::r2RSquared: FormPaint2(); break;
        case RadialCurve::R: FormPaint3(); break;
    }
    return true;
}

void RadialView::noteDrawnCurve(RadialCurve curve) {
    const ProgramState& s = state();
    // Kernel, unit, size and the pair's names are captured at drawing time, so the description and
    // the table match the picture even after the state changes.
    drawn_ = DrawnCurve{s.kernel(), curve, s.Einheit, s.size(), s.Kernname + QStringLiteral(" - ") + s.Bahnname};
    announcePictureChanged();
}

QString RadialView::describePicture() const {
    if (!drawn_)
        return QStringLiteral("The radial function's picture is blank until it is drawn.");
    return describeRadialPicture(drawn_->kernel, drawn_->curve, drawn_->unit);
}

platform::DataTable RadialView::dataTable() const {
    if (!drawn_)
        return platform::DataTable();
    return radialTable(drawn_->kernel, drawn_->size, drawn_->unit, drawn_->pair);
}

double RadialView::beginScale() {
    ProgramState& s = state();
    // At zoom 1 the window width spans 4 length units. For example, 400 px gives P = 100, and zoom
    // 2 makes it 200.
    s.PixelProEinheit = clientWidth() * s.Zoom / 4.0;
    return s.PixelProEinheit;
}

void RadialView::placeExpectationBar(double P) {
    const ProgramState& s = state();
    const double expectation = radialExpectation(s.n, s.l);
    const int CH = clientHeight();
    platform::setHint(Shape1, expectationHint(expectation, s.Einheit), true);
    // At r = 0 the 2 px bar covers columns 14 and 15, the second on the axis. For example,
    // expectation 1.5 with P = 100 puts its left edge at 164.
    const int left = int(platform::Round(P * expectation + 14.0));
    Shape1->setGeometry(left, 0, 2, std::max(CH - 15, 0));
    Shape1->show();
    Shape1->raise();
    Shape1->repaint();
}

void RadialView::drawCurve(RadialCurve curve, double P) {
    const ProgramState& s = state();
    const int CW = clientWidth(), CH = clientHeight();
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clRed;

    WaveKernel kernel = s.kernel();
    // The maximum over the sampled size scales every curve to fill its range. The bar below is
    // placed even when the curve itself cannot be drawn.
    curveMaximum_ = radialMaximum(kernel, curve, s.size()).maximum;
    if (curve == RadialCurve::r2RSquared)
        placeExpectationBar(P);
    // Only numbers that break the quantum-number rules give no maximum.
    if (CW < kAxisX || !(curveMaximum_ > 0.0))
        return;

    // R can be negative, so it is drawn around the middle with half the height as its range. The
    // squared forms stand on a baseline 18 px above the bottom with a range of CH - 20.
    const bool middle = curve == RadialCurve::R;
    const int base = middle ? CH / 2 : CH - 18;
    const int range = middle ? CH / 2 - 4 : CH - 20;
    const double scale = canvas.scale();
    // On a scaled canvas, x steps in fractions of a window pixel. For example, scale 2 and CW =
    // 300 give columns 30 to 600 and x values 15, 15.5, ..., 300.
    if (scale != 1.0) {
        // A sample per device pixel, placed between the window's pixels.
        const int first = int(std::lround(kAxisX * scale)), last = int(std::lround(CW * scale));
        for (int column = first; column <= last; ++column) {
            const double x = column / scale;
            kernel.Radius = (x - kAxisX) / P;
            const QPointF at(x, base - range * radialCurveValue(kernel, curve) / curveMaximum_);
            if (column == first)
                canvas.moveTo(at);
            else
                canvas.lineTo(at);
        }
        return;
    }
    for (int x = kAxisX; x <= CW; ++x) {
        kernel.Radius = (x - kAxisX) / P;
        const double v = radialCurveValue(kernel, curve);
        // For example, CH = 120 gives base 102 and range 100, so v / maximum = 0.5 gives y = 102 -
        // 50 = 52.
        const int y = int(base - platform::Trunc(range * v / curveMaximum_));
        if (x == kAxisX) {
            // The start is set as a pixel so that a window only as wide as the axis still shows
            // one point of the curve.
            canvas.setPixel(x, y, platform::clRed);
            canvas.moveTo(x, y);
        } else {
            canvas.lineTo(x, y);
        }
    }
}

void RadialView::drawAxes(int baseLine, int unitTextTop, double P) {
    const ProgramState& s = state();
    const int CW = clientWidth();
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clBlack;
    canvas.moveTo(0, baseLine);
    canvas.lineTo(CW, baseLine);
    canvas.moveTo(kAxisX, baseLine);
    canvas.lineTo(kAxisX, 0);

    const RadialTicks ticks = radialTicks(s.size());
    for (int k = 0; k <= ticks.last; ++k) {
        // Tick k lies k * spacing * P pixels right of the axis. Its label starts 3 px left of the
        // tick, and the int64 product keeps large labels from overflowing.
        const int u = int(platform::Trunc(k * ticks.spacing * P));
        canvas.moveTo(u + kAxisX, baseLine);
        canvas.lineTo(u + kAxisX, baseLine + 3);
        canvas.textOut(u + 12, baseLine + 3, platform::IntText(int64_t(k) * ticks.spacing));
    }

    // Two strokes 4 px long form an arrowhead at the right end of the base line.
    canvas.moveTo(CW, baseLine);
    canvas.lineTo(CW - 4, baseLine - 4);
    canvas.moveTo(CW, baseLine);
    canvas.lineTo(CW - 4, baseLine + 4);

    canvas.font.color = platform::clRed;
    canvas.textOut(CW - 35, unitTextTop, QStringLiteral("r [") + s.Einheit + QStringLiteral("]"));
    canvas.font.color = platform::clBlack;
    repaintPicture();
}

void RadialView::ZeichneAchsen(double P) {
    const int CH = clientHeight();
    // The base line lies 18 px above the bottom, and the unit text 14 px above that line.
    drawAxes(CH - 18, CH - 32, P);
}

void RadialView::ZeichneAchsenMitte(double P) {
    // Here both the base line and the r axis run through the vertical middle, so negative values
    // of R fall below it.
    const int B = clientHeight() / 2;
    drawAxes(B, B - 16, P);
}

}  // namespace orbivis
