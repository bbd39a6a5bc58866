/*
 * Draws |Psi|^2 as a dot-intensity picture in an MDI window. FormPaint takes the kernel and zoom
 * from the shared ProgramState and stores the scale in PixelProEinheit. It then samples the radial
 * and angular maxima for a normaliser, fills a density table for the upper-left quarter on several
 * threads, and scatters white dots serially, four mirrored trials per point, with the shared
 * generator. Koordinatensystem then draws the axes from the stored scale and hands the bitmap to
 * picture. FormResize resizes and clears the bitmap, keeps MaxFenster in step with maximising and
 * sets NeuPunktdichte to 1.
 */
#include "orbivis/Pktdi.h"

#include "orbivis/OrbivisRandom.h"
#include "orbivis/ProgramState.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <thread>

namespace orbivis {

namespace {
constexpr int kWindowNumber = 1;  // this window's value of MaxFenster
constexpr double kHalfPi = 1.5707963267948966;
// Below this many points a second thread costs more than it saves.
constexpr long kPointsPerThread = 20000;
}  // namespace

// The kernel copy takes the Radius and CosTheta writes. The radius runs from (n - 1)^2 - 1 (0 for
// n ≤ 1) to max(min((n + 2)^2 + 1, 400), size) in steps of 0.01, and the angle from 0 to 3.5 rad
// in steps of 0.03.
DotIntensityMaxima dotIntensityMaxima(WaveKernel kernel, int size) {
    DotIntensityMaxima maxima;
    const int n = kernel.n;
    const double rmax = std::max(std::min(double((n + 2) * (n + 2) + 1), 400.0), double(size));
    kernel.Radius = n > 1 ? double((n - 1) * (n - 1) - 1) : 0.0;
    do {
        const double R = kernel.RadialFkt();
        const double v = R * R;
        if (v > maxima.maxR)
            maxima.maxR = v;
        ++maxima.evaluations;
        kernel.Radius = kernel.Radius + 0.01;
    } while (!(kernel.Radius > rmax));

    double Winkel = 0.0;
    do {
        kernel.CosTheta = std::cos(Winkel);
        const double P = kernel.LegendreFkt();
        const double v = P * P;
        if (v > maxima.maxP)
            maxima.maxP = v;
        ++maxima.evaluations;
        Winkel = Winkel + 0.03;
    } while (!(Winkel > 3.5));
    return maxima;
}

// The angle falls back to pi/2 on the centre row, where the quotient's divisor is 0. Radius and
// CosTheta are written into the caller's kernel, so each thread needs its own copy.
double quarterPlaneDensity(WaveKernel& kernel, int i, int j, int W2, int H2, double P) {
    const int32_t squared = (j - H2) * (j - H2) + (i - W2) * (i - W2);
    kernel.Radius = std::sqrt(double(squared)) / P;
    const double R = kernel.RadialFkt();
    double v = R * R;
    const double Winkel = j == H2 ? kHalfPi : std::atan(double(i - W2) / double(j - H2));
    kernel.CosTheta = std::cos(Winkel);
    const double Y = kernel.LegendreFkt();
    v = v * (Y * Y);
    return v;
}

// Layout: column c = W2 - i and row H2 - j, at index c × rows + (H2 - j), the order in which
// scatterDots reads it. Negative half-sizes give an empty table.
std::vector<double> quarterPlaneDensities(const WaveKernel& kernel, int W2, int H2, double P,
                                          unsigned threads) {
    if (W2 < 0 || H2 < 0)
        return {};
    const long columns = long(W2) + 1, rows = long(H2) + 1;
    std::vector<double> densities(size_t(columns * rows));
    // Column c holds i = W2 - c; each worker fills whole columns of its own.
    auto fill = [&](long firstColumn, long endColumn) {
        WaveKernel local = kernel;
        for (long c = firstColumn; c < endColumn; ++c) {
            const int i = W2 - int(c);
            double* out = densities.data() + c * rows;
            for (int j = H2; j >= 0; --j)
                *out++ = quarterPlaneDensity(local, i, j, W2, H2, P);
        }
    };
    // One worker per kPointsPerThread points, at least one, and no more than threads or columns.
    // Example: 401 × 301 = 120701 points give 6, so with 8 threads 6 workers run, worker w taking
    // columns 401w/6 up to 401(w+1)/6.
    const long useful = std::max(1L, columns * rows / kPointsPerThread);
    const long workers = std::clamp<long>(long(threads), 1L, std::min(useful, columns));
    std::vector<std::thread> pool;
    for (long w = 1; w < workers; ++w)
        pool.emplace_back(fill, columns * w / workers, columns * (w + 1) / workers);
    // The calling thread fills the first range, columns 0 .. 65 in the example, itself; all joins
    // finish before the table is returned.
    fill(0, columns / workers);
    for (std::thread& worker : pool)
        worker.join();
    return densities;
}

// Walks i from W2 and j from H2 down to 0, so index follows the layout above. Each non-zero point
// draws exactly four numbers in the fixed order (i, j), (CW - i, j), (CW - i, CH - j), (i, CH -
// j), so the same densities and generator state give the same pixels.
void scatterDots(platform::Canvas& canvas, const std::vector<double>& densities, int W2, int H2,
                 int CW, int CH, double normaliser, platform::Random& random) {
    size_t index = 0;
    for (int i = W2; i >= 0; --i) {
        for (int j = H2; j >= 0; --j) {
            const double v = densities[index++];
            if (v == 0.0)
                continue;
            const int x[4] = {i, CW - i, CW - i, i};
            const int y[4] = {j, j, CH - j, CH - j};
            for (int trial = 0; trial < 4; ++trial) {
                const double u = random.real();
                if (u * normaliser / v <= 1.0)
                    canvas.setPixel(x[trial], y[trial], platform::clWhite);
            }
        }
    }
}

// A size of 6 or less gets a tick every unit; otherwise the first band with largestSize ≥ size is
// used. Example: size 20 gives spacing 4 and k from -5 to 5, so labels run -20 .. 20; above 400
// the spacing is 100.
DotIntensityTicks dotIntensityTicks(int size) {
    struct Band {
        int largestSize;
        int spacing;
        int labelLeft;
    };
    static constexpr Band kBands[] = {{11, 2, 1},  {21, 4, 1},  {31, 8, 1},   {51, 10, 1},
                                      {71, 20, 1}, {151, 40, 1}, {250, 50, 0}, {400, 100, 0}};
    if (size <= 6)
        return {1, -size, size, 1};
    for (const Band& band : kBands)
        if (size <= band.largestSize)
            return {band.spacing, -((size - 1) / band.spacing) - 1, (size - 1) / band.spacing + 1,
                    band.labelLeft};
    return {100, -((size - 1) / 100) - 1, (size - 1) / 100 + 1, 0};
}

// Image1 is a child covering the whole form; Image2 is a hidden 32 × 32 child.
TForm1::TForm1(QWidget* parent) : platform::MdiForm(QStringLiteral("Form1"), parent) {
    setCaption(QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    setHint(QStringLiteral("Dot Intensity Representation"));
    setColor(platform::toQRgb(platform::clBlack));
    QFont windowFont(QStringLiteral("Arial"));
    setFont(windowFont);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);

    Image1 = new QWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image2 = new QWidget(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 32, 32);
    Image2->hide();
}

void TForm1::FormCreate() {
    const int side = state().FreieHoehe - 50;
    setBounds(0, 0, side, side);
    bitmap_.canvas.font.size = 8;
    bitmap_.canvas.font.name = QStringLiteral("Arial");
    setWindowState(platform::WindowState::Normal);
}

// Maximising claims MaxFenster with 1. Leaving the maximised state releases MaxFenster only if 1
// was held, so another window's claim stays. NeuPunktdichte = 1 is set on every call.
void TForm1::FormResize() {
    bitmap_.setSize(clientWidth(), clientHeight());
    Image1->setGeometry(rect());
    FormLeer();
    repaint();
    ProgramState& s = state();
    const bool maximised = windowState() == platform::WindowState::Maximized;
    if (s.MaxFenster == kWindowNumber && !maximised)
        s.MaxFenster = 0;
    if (maximised)
        s.MaxFenster = kWindowNumber;
    s.NeuPunktdichte = 1;
}

// A left-button release is handled like a resize: the picture is cleared and NeuPunktdichte is
// set.
void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FormResize();
}

// Covers the larger of the widget and bitmap sizes, so both are black after a resize.
void TForm1::fillBlack() {
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clBlack;
    canvas.brush.color = platform::clBlack;
    canvas.brush.style = platform::BrushStyle::Solid;
    // Pen and brush are both black, so the filled box is the whole rectangle.
    canvas.fillRect(QRect(0, 0, std::max(width(), bitmap_.width()), std::max(height(), bitmap_.height())));
}

void TForm1::FormLeer() {
    fillBlack();
    picture = bitmap_.image;
    update();
}

// Skips drawing while minimised or while a different window holds MaxFenster; 0 means no window is
// maximised.
void TForm1::FormPaint() {
    ProgramState& s = state();
    if (windowState() == platform::WindowState::Minimized
        || (s.MaxFenster != 0 && s.MaxFenster != kWindowNumber))
        return;
    // The shown picture is replaced as a whole, so it need not keep a copy
    // while this one is drawn.
    picture = QImage();
    fillBlack();

    const int CW = clientWidth(), CH = clientHeight();
    const int W2 = CW / 2, H2 = CH / 2;
    // Example: 600 × 400 at Zoom 2 gives min(300, 200) × 2 / 4 = 100 px per unit, stored for
    // Koordinatensystem.
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4.0;
    s.PixelProEinheit = P;

    const WaveKernel kernel = s.kernel();
    const DotIntensityMaxima maxima = dotIntensityMaxima(kernel, s.size());
    // A point at the product of the sampled maxima is lit by a trial only when u ≤ 1 / 2.001.
    const double normaliser = maxima.maxR * maxima.maxP * 2.001;
    const std::vector<double> densities =
        quarterPlaneDensities(kernel, W2, H2, P, std::max(1u, std::thread::hardware_concurrency()));
    scatterDots(bitmap_.canvas, densities, W2, H2, CW, CH, normaliser, orbivisRandom());
    // The angle of the last point, (0, 0), stays behind as in the plain loop.
    if (W2 >= 0 && H2 >= 0)
        s.Winkel = H2 == 0 ? kHalfPi : std::atan(double(-W2) / double(-H2));
    Koordinatensystem();
}

// Must run after FormPaint has stored PixelProEinheit. Tick u = Trunc(k × spacing × P) px from the
// centre; the vertical axis subtracts it from H2 because y grows downward. Ends by handing the
// bitmap to picture and repainting.
void TForm1::Koordinatensystem() {
    const ProgramState& s = state();
    const int CW = clientWidth(), CH = clientHeight();
    const int W2 = CW / 2, H2 = CH / 2;
    const double P = s.PixelProEinheit;
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clYellow;
    canvas.font.color = platform::clYellow;
    canvas.font.size = 8;

    canvas.moveTo(0, CH - 18);
    canvas.lineTo(CW, CH - 18);
    canvas.moveTo(22, CH);
    canvas.lineTo(22, 0);

    const DotIntensityTicks ticks = dotIntensityTicks(s.size());
    for (int k = ticks.first; k <= ticks.last; ++k) {
        const int u = int(platform::Trunc(k * ticks.spacing * P));
        const QString label = platform::IntText(k * ticks.spacing);
        canvas.moveTo(W2 + u, CH - 18);
        canvas.lineTo(W2 + u, CH - 13);
        canvas.textOut(W2 + u - 3, CH - 15, label);
        canvas.moveTo(22, H2 - u);
        canvas.lineTo(17, H2 - u);
        canvas.textOut(ticks.labelLeft, H2 - u - 8, label);
    }

    canvas.font.color = platform::clRed;
    const QString unitText = QStringLiteral("r [") + s.Einheit + QStringLiteral("]");
    canvas.textOut(CW - 30, CH - 32, unitText);
    canvas.textOut(20, 0, unitText);
    picture = bitmap_.image;
    repaint();
}

}  // namespace orbivis
