/*
 * Draws the squared angular factor |Y(l,m)|^2 as a polar curve in a plane through the z axis, with
 * the axes and a sketch of the angle theta. FormPaint takes l and m from the program state,
 * updates caption and hint, and draws nothing more while the view is minimised or another view is
 * maximised. Otherwise it fills the bitmap white, draws the axes, the angle sketch and the curve
 * in that order, shows the result at once and records the drawn l and m. dataTable and
 * describeDrawn read that record rather than the live state, so they match the picture on the
 * screen.
 */
#include "orbivis/windows/SphericalView.h"

#include "orbivis/physics/DataTables.h"

#include "orbivis/physics/ProgramState.h"
#include "platform/Colors.h"
#include "platform/Screen.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbivis {

namespace {
// FormResize stores this number in MaxFenster when the view is maximised, and paintingSuppressed
// compares MaxFenster with it.
constexpr int kWindowNumber = 6;  // this window's value of MaxFenster
}  // namespace

// The kernel arrives by value, so setting CosTheta here leaves the caller's kernel as it was. It
// samples 361 angles one degree apart, and the maximum starts at 0, so a factor that is zero
// everywhere returns 0.
double sphericalMaximum(WaveKernel kernel) {
    double maximum = 0.0;
    for (int i = 0; i <= 360; ++i) {
        kernel.CosTheta = std::cos(i * std::numbers::pi / 180.0);
        const double P = kernel.LegendreFkt();
        const double v = P * P;
        if (v > maximum)
            maximum = v;
    }
    return maximum;
}

// For example, l = 2 and m = 1 give "|Y(2,1)|^2: |associated Spherical Function|^2", while m = 0
// names the plain spherical function.
QString sphericalCaption(int l, int m) {
    const QString function =
        m == 0 ? QStringLiteral("|Spherical Function|^2") : QStringLiteral("|associated Spherical Function|^2");
    return QStringLiteral("|Y(") + platform::IntText(l) + QLatin1Char(',') + platform::IntText(m) +
           QStringLiteral(")|^2: ") + function;
}

// FormResize sets the NeuKugel redraw request to 1, and FormLeer blanks the picture in white.
SphericalView::SphericalView(QWidget* parent)
    : ViewForm(
          QStringLiteral("Form6"),
          {.windowNumber = kWindowNumber, .redrawRequest = &ProgramState::NeuKugel, .emptyColor = platform::clWhite},
          parent) {
    setCaption(QStringLiteral("Spherical Function"));
    setHint(QStringLiteral("Spherical Function"));
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setBold(true);
    setFont(windowFont);
}

// The view is a square in the lower third of the free height. For example, FreieHoehe 600 gives a
// side of 180 px at y = 400 and x = 2/5 of the screen width plus 10. The view starts minimised.
void SphericalView::FormCreate() {
    const int H = state().FreieHoehe;
    const int side = H / 3 - 20;
    setBounds(platform::screenWidth() * 2 / 5 + 10, (H / 3) * 2, side, side);
    setWindowState(platform::WindowState::Minimized);
}

void SphericalView::FormLeer2() { FormLeer(); }  // NOLINT(bugprone-virtual-near-miss): see the header

void SphericalView::FormPaint() {
    const ProgramState& s = state();
    const QString caption = sphericalCaption(s.l, s.m);
    setCaption(caption);
    setHint(QStringLiteral("|") + caption);
    // The caption and hint change even when nothing is drawn. The early return keeps drawnAngular_
    // and the drawn mark from the last picture.
    if (paintingSuppressed())
        return;

    fill(platform::clWhite);
    const int CW = clientWidth(), CH = clientHeight();
    platform::Canvas& canvas = bitmap_.canvas;
    // In the Symbol font the letter J shows as the theta sign that labels the angle sketch.
    canvas.font.name = QStringLiteral("Symbol");
    canvas.font.color = platform::clBlue;
    canvas.textOut(CW / 2 + 8, CH / 4, QStringLiteral("J"));
    drawAxes();
    drawAngleSketch();
    // The axes are silver and the sketch is blue, so the pen is set to black here for the curve,
    // which is drawn last and lies on top.
    canvas.pen.color = platform::clBlack;
    drawCurve();
    repaintPicture();
    // The drawn l and m are recorded only after the curve is drawn, so a suppressed or unfinished
    // paint keeps the old values.
    drawnAngular_ = {s.l, s.m};
    markDrawn();
}

// This uses the recorded l and m, not the state, so a table taken after the fields change still
// fits the picture.
platform::DataTable SphericalView::dataTable() const { return sphericalTable(drawnAngular_.l, drawnAngular_.m); }

QString SphericalView::describeDrawn() const { return describeSphericalPicture(drawnAngular_.l, drawnAngular_.m); }

void SphericalView::drawAxes() {
    const int CW = clientWidth(), CH = clientHeight();
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clSilver;
    canvas.font.name = QStringLiteral("System");
    canvas.font.color = platform::clBlack;

    canvas.moveTo(CW / 2, CH);
    canvas.lineTo(CW / 2, 0);
    canvas.lineTo(CW / 2 - 5, 5);
    canvas.moveTo(CW / 2, 0);
    canvas.lineTo(CW / 2 + 5, 5);
    canvas.textOut(CW / 2 + 5, 0, QStringLiteral("z"));

    canvas.moveTo(0, CH / 2);
    canvas.lineTo(CW, CH / 2);
    canvas.lineTo(CW - 5, CH / 2 - 5);
    canvas.moveTo(CW, CH / 2);
    canvas.lineTo(CW - 5, CH / 2 + 5);
    canvas.textOut(CW - 15, CH / 2 + 5, QStringLiteral("xy"));
}

void SphericalView::drawAngleSketch() {
    const int CW = clientWidth(), CH = clientHeight();
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clBlue;
    // The direction one radian above the horizontal axis, on the ellipse
    // that fills the window.
    const int ax = int(platform::Round(CW * (std::cos(1.0) + 1.0) / 2.0));
    // For example, CW = CH = 200 gives ax = round(200 · 1.5403 / 2) = 154 and ay = round(200 ·
    // 0.1585 / 2) = 16.
    const int ay = int(platform::Round(CH * (1.0 - std::sin(1.0)) / 2.0));
    canvas.moveTo(CW / 2, CH / 2);
    canvas.lineTo(ax, ay);
    // An arc on the half-size ellipse around the centre, bounded by the ray and the top of the z
    // axis, marks the angle theta measured from z.
    canvas.arc(CW / 4, CH / 4, CW / 4 + CW / 2, CH / 2 + CH / 4, ax, ay, CW / 2, 0);
}

void SphericalView::drawCurve() {
    ProgramState& s = state();
    const int CW = clientWidth(), CH = clientHeight();
    // The plot radius is half the smaller side less 2 px, which keeps the curve inside the window.
    // For example, 180 × 160 gives 78.
    plotRadius_ = int16_t(CH > CW ? CW / 2 - 2 : CH / 2 - 2);
    // This copy of the kernel is the one whose CosTheta the loop changes.
    WaveKernel kernel = s.kernel();
    const double maximum = sphericalMaximum(kernel);
    // Only numbers that break the quantum-number rules give no maximum.
    if (!(maximum > 0.0))
        return;

    platform::Canvas& canvas = bitmap_.canvas;
    // On a scaled screen the fine path plots fractional QPointF positions between window pixels.
    const bool fine = canvas.scale() != 1.0;       // on a scaled screen, between the window's pixels
    const int centreX = CW / 2, centreY = CH / 2;  // the window pixel of the origin, as at scale 1
    // The loop covers 360 degrees in steps of 1/(l+1) degree. For example, l = 2 gives 1081 points
    // a third of a degree apart, finer for the more numerous lobes.
    const int steps = 360 * (s.l + 1);
    for (int i = 0; i <= steps; ++i) {
        // Theta is measured from the z axis: theta = 0 points up, angles below 180 degrees plot to
        // the right and larger ones plot to the left.
        const double Winkel = (i * std::numbers::pi / 180.0) / (s.l + 1);
        kernel.CosTheta = std::cos(Winkel);
        const double P = kernel.LegendreFkt();
        const double v = P * P;
        if (fine) {
            // The distance from the origin is v / maximum · plotRadius_, so the largest sampled
            // value reaches the plot radius.
            const QPointF at(centreX + plotRadius_ * v * std::sin(Winkel) / maximum,
                             centreY - plotRadius_ * v * std::cos(Winkel) / maximum);
            if (i == 0)
                canvas.moveTo(at);
            else
                canvas.lineTo(at);
            continue;
        }
        // At scale 1 each point is rounded to a whole window pixel.
        const int x = centreX + int(platform::Round(plotRadius_ * v * std::sin(Winkel) / maximum));
        const int y = centreY - int(platform::Round(plotRadius_ * v * std::cos(Winkel) / maximum));
        // The first point starts the path and every later one extends it.
        if (i == 0)
            canvas.moveTo(x, y);
        else
            canvas.lineTo(x, y);
    }
}

}  // namespace orbivis
