/*
 * Draws |Psi|^2 as a dot-intensity picture. The density R^2·Y^2 is computed for one quarter of the
 * client area, and each point lights its four mirror pixels at random, with a chance set by its
 * density over a normaliser. FormPaint drives the path: it reads the kernel and zoom from the
 * shared ProgramState, stores the pixel scale in PixelProEinheit, samples the maxima, builds the
 * density table, scatters the dots and then draws the axes through Koordinatensystem, which reads
 * that stored scale. The table and the scattering are both split over threads. The scattering
 * jumps the generator ahead by the draws of the parts before each one, and leaves it at the state
 * after all draws.
 */
#include "orbivis/DotIntensityView.h"

#include "orbivis/OrbivisRandom.h"
#include "orbivis/ProgramState.h"
#include "orbivis/ViewSampling.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace orbivis {

namespace {
constexpr int kWindowNumber = 1;  // this window's value of MaxFenster
constexpr double kHalfPi = 1.5707963267948966;

// Threads for `points` points: up to `threads`, but each with at least
// kPointsPerThread of them.
unsigned partsFor(long points, unsigned threads) {
    // The cap is points / kPointsPerThread, but never below 1, so a picture with fewer than
    // kPointsPerThread points runs on one thread; with 8 threads and 3.5 times kPointsPerThread
    // points the result is 3.
    return unsigned(std::clamp<long>(long(threads), 1L, std::max(1L, points / kPointsPerThread)));
}
}  // namespace

// The kernel is taken by value, so the Radius and CosTheta written here never reach the caller.
// Both scans are do-while loops and so sample at least once; evaluations counts the samples of
// both.
DotIntensityMaxima dotIntensityMaxima(WaveKernel kernel, int size) {
    DotIntensityMaxima maxima;
    const int n = kernel.n;
    // For n = 3 and size 10 the radius runs from (n - 1)^2 - 1 = 3 up to max(min((n + 2)^2 + 1,
    // 400), 10) = 26 in steps of 0.01, about 2300 samples; for n of 1 or less it starts at 0.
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

    // The angle runs from 0 to just past 3.5 rad in steps of 0.03, which covers 0 .. pi with
    // margin, in about 117 samples.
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

// Radius is the pixel distance from the centre (W2, H2) divided by P, the pixels per unit; the
// squared radial value is multiplied by the squared angular value. The kernel is passed by
// reference and is left holding this point's Radius and CosTheta.
double quarterPlaneDensity(WaveKernel& kernel, int i, int j, int W2, int H2, double P) {
    const int32_t squared = (j - H2) * (j - H2) + (i - W2) * (i - W2);
    kernel.Radius = std::sqrt(double(squared)) / P;
    const double R = kernel.RadialFkt();
    double v = R * R;
    // On the centre row j == H2 the quotient's divisor is 0, so pi/2 is used instead; this also
    // covers the centre point, where both differences are 0.
    const double Winkel = j == H2 ? kHalfPi : std::atan(double(i - W2) / double(j - H2));
    kernel.CosTheta = std::cos(Winkel);
    const double Y = kernel.LegendreFkt();
    v = v * (Y * Y);
    return v;
}

// Returns (W2 + 1) × (H2 + 1) densities column by column, or nothing when a half-size is negative.
// The radial part comes from radialSquareTable, and the angular square is then multiplied in
// place.
std::vector<double> quarterPlaneDensities(const WaveKernel& kernel, int W2, int H2, double P,
                                          unsigned threads) {
    if (W2 < 0 || H2 < 0)
        return {};
    const long columns = long(W2) + 1, rows = long(H2) + 1;
    // Column a holds i = W2 - a, row b within it j = H2 - b: the drawing
    // order, in which R^2 depends only on a^2 + b^2.
    std::vector<double> densities = radialSquareTable(kernel, W2, H2, P, partsFor(columns * rows, threads));

    // For l = 0 the angular factor is exactly 1 whatever the angle.
    if (kernel.l == 0 && kernel.valid())
        return densities;
    // Columns are dealt out round-robin (part, part + parts, ...), so each worker writes only
    // whole columns of its own. Each worker keeps its own kernel copy because CosTheta is written
    // before every LegendreFkt call.
    forkJoin(partsFor(columns * rows, threads), [&](unsigned part, unsigned parts) {
        WaveKernel local = kernel;
        for (long a = part; a < columns; a += parts) {
            const int i = W2 - int(a);
            double* column = densities.data() + a * rows;
            for (long b = 0; b < rows; ++b) {
                const int j = H2 - int(b);
                const double Winkel = j == H2 ? kHalfPi : std::atan(double(i - W2) / double(j - H2));
                local.CosTheta = std::cos(Winkel);
                const double Y = local.LegendreFkt();
                column[b] = column[b] * (Y * Y);
            }
        }
    });
    return densities;
}

// Composes the map x -> 134775813 x + 1, modulo 2^32 by unsigned wrap-around, steps times in about
// log2(steps) rounds. Each set bit of steps folds the current power of the map into the total, and
// the map is then squared, since applying a x + c twice gives a^2 x + (a + 1) c. Example: steps 2
// skips bit 0, squares to 134775813^2 x + 134775814 and applies that to state. Steps 0 returns
// state unchanged.
uint32_t generatorStateAfter(uint32_t state, uint64_t steps) {
    // x -> a x + c applied `steps` times, by squaring the affine map.
    uint32_t multiplier = 134775813u, increment = 1u;
    uint32_t totalMultiplier = 1u, totalIncrement = 0u;
    while (steps > 0) {
        if (steps & 1u) {
            totalMultiplier = totalMultiplier * multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        increment = increment * (multiplier + 1u);
        multiplier = multiplier * multiplier;
        steps >>= 1;
    }
    return totalMultiplier * state + totalIncrement;
}

// Each non-zero density v draws four numbers, one per mirror pixel (i, j), (CW - i, j), (CW - i,
// CH - j) and (i, CH - j), and a pixel turns white when real() × normaliser / v ≤ 1. Columns are
// split into contiguous ranges, one per part, so the draws before each part are a prefix sum over
// the ranges.
void scatterDots(QImage& image, const std::vector<double>& densities, int W2, int H2, int CW, int CH,
                 double normaliser, platform::Random& random, unsigned threads) {
    if (W2 < 0 || H2 < 0)
        return;
    const long columns = long(W2) + 1, rows = long(H2) + 1;
    // Row pointers taken once here, so the workers only write pixels, each
    // its own: a column i and its mirror CW - i belong to one worker.
    std::vector<QRgb*> rowStart(size_t(std::max(image.height(), 0)));
    for (int y = 0; y < image.height(); ++y)
        rowStart[size_t(y)] = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int width = image.width(), height = image.height();
    const QRgb white = platform::toQRgb(platform::clWhite);
    auto light = [&](int x, int y) {
        // Example for the bounds check: with CW = 8, column i = 0 mirrors to x = 8, one past the
        // image, and is dropped; i = W2 = 4 mirrors onto itself, so that pixel gets two trials.
        if (x >= 0 && y >= 0 && x < width && y < height)
            rowStart[size_t(y)][x] = white;
    };

    const long parts = long(partsFor(columns * rows, threads));
    // The columns are split evenly: 10 columns in 3 parts start at 0, 3 and 6, and the last part
    // ends at 10.
    auto firstColumn = [&](long part) { return columns * part / parts; };
    // Every point of density <> 0 draws four numbers: each part starts
    // where the generator stands after the points before it.
    std::vector<uint64_t> drawsBefore(size_t(parts) + 1, 0);
    // The workers skip zero densities and this count leaves them out, both by the same exact 0.0
    // test; if the two tests differed, the parts would start from wrong generator states.
    for (long part = 0; part < parts; ++part) {
        const double* begin = densities.data() + firstColumn(part) * rows;
        const double* end = densities.data() + firstColumn(part + 1) * rows;
        drawsBefore[size_t(part) + 1] =
            drawsBefore[size_t(part)] + 4u * uint64_t(end - begin - std::count(begin, end, 0.0));
    }
    const uint32_t start = random.seed();
    forkJoin(unsigned(parts), [&](unsigned part, unsigned) {
        platform::Random local(generatorStateAfter(start, drawsBefore[size_t(part)]));
        for (long a = firstColumn(part); a < firstColumn(part + 1); ++a) {
            const int i = W2 - int(a);
            const double* column = densities.data() + a * rows;
            for (long b = 0; b < rows; ++b) {
                const double v = column[b];
                if (v == 0.0)
                    continue;
                const int j = H2 - int(b);
                if (local.real() * normaliser / v <= 1.0)
                    light(i, j);
                if (local.real() * normaliser / v <= 1.0)
                    light(CW - i, j);
                if (local.real() * normaliser / v <= 1.0)
                    light(CW - i, CH - j);
                if (local.real() * normaliser / v <= 1.0)
                    light(i, CH - j);
            }
        }
    });
    // The shared generator is left where the last draw put it, so the next picture goes on from
    // there.
    random.setSeed(generatorStateAfter(start, drawsBefore[size_t(parts)]));
}

// Picks the tick spacing for a plot reaching size units. A size up to 6 gets a tick every unit
// from -size to size; a larger size takes the first band whose largestSize is not below it.
// Example: size 40 falls in {51, 10, 1}, giving ticks every 10 from -40 to 40, and sizes above 400
// get spacing 100. The vertical axis's labels start at x 1, or at 0 in the last two bands.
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

// Draws a horizontal axis 18 px above the bottom and a vertical axis at x = 22. Tick k × spacing
// sits Trunc(k × spacing × P) px from the centre on each axis, upward on the vertical one, hence
// H2 - u. With P = 20 and spacing 10, the tick labelled 10 is 200 px from the centre. The unit is
// written in red at the bottom right and at the top left.
void drawPlaneFrame(platform::Canvas& canvas, int width, int height, double P, int size, const QString& unit) {
    const int CW = width, CH = height;
    const int W2 = CW / 2, H2 = CH / 2;
    canvas.pen.color = platform::clYellow;
    canvas.font.color = platform::clYellow;
    canvas.font.size = 8;

    canvas.moveTo(0, CH - 18);
    canvas.lineTo(CW, CH - 18);
    canvas.moveTo(22, CH);
    canvas.lineTo(22, 0);

    const DotIntensityTicks ticks = dotIntensityTicks(size);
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
    const QString unitText = QStringLiteral("r [") + unit + QStringLiteral("]");
    canvas.textOut(CW - 30, CH - 32, unitText);
    canvas.textOut(20, 0, unitText);
}

DotIntensityView::DotIntensityView(QWidget* parent)
    : ViewForm(QStringLiteral("Form1"),
               {.windowNumber = kWindowNumber,
                .redrawRequest = &ProgramState::NeuPunktdichte,
                .emptyColor = platform::clBlack},
               parent) {
    setCaption(QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    setHint(QStringLiteral("Dot Intensity Representation"));
    QFont windowFont(QStringLiteral("Arial"));
    setFont(windowFont);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);

    Image2 = new QWidget(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 32, 32);
    Image2->hide();
}

// The window opens as a square at the top-left, each side 50 px shorter than FreieHoehe.
void DotIntensityView::FormCreate() {
    const int side = state().FreieHoehe - 50;
    setBounds(0, 0, side, side);
    bitmap_.canvas.font.size = 8;
    bitmap_.canvas.font.name = QStringLiteral("Arial");
    setWindowState(platform::WindowState::Normal);
}

void DotIntensityView::showResized() {
    FormLeer();
    repaint();
}

// Nothing is drawn while paintingSuppressed() holds. PixelProEinheit is stored before
// Koordinatensystem runs, because that method reads the scale from there.
void DotIntensityView::FormPaint() {
    ProgramState& s = state();
    if (paintingSuppressed())
        return;
    // The shown picture is replaced as a whole, so it need not keep a copy
    // while this one is drawn.
    picture = QImage();
    fill(platform::clBlack);

    const int CW = clientWidth(), CH = clientHeight();
    const int W2 = CW / 2, H2 = CH / 2;
    // Example: a 400 × 300 client area at Zoom 1 gives W2 200, H2 150 and P = 150 × 1 / 4 = 37.5
    // px per unit, so 4 units reach the shorter edge.
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4.0;
    s.PixelProEinheit = P;

    const WaveKernel kernel = s.kernel();
    const DotIntensityMaxima maxima = dotIntensityMaxima(kernel, s.size());
    // With the factor 2.001, a point whose density equals maxR × maxP is lit by a trial only when
    // real() ≤ 1 / 2.001.
    const double normaliser = maxima.maxR * maxima.maxP * 2.001;
    // hardware_concurrency may report 0, so at least one thread is used.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::vector<double> densities = quarterPlaneDensities(kernel, W2, H2, P, threads);
    // orbivisRandom() is the shared generator; scatterDots moves it past every draw of this
    // picture.
    scatterDots(bitmap_.image, densities, W2, H2, CW, CH, normaliser, orbivisRandom(), threads);
    // The angle of the last point, (0, 0), stays behind as in the plain loop.
    if (W2 >= 0 && H2 >= 0)
        s.Winkel = H2 == 0 ? kHalfPi : std::atan(double(-W2) / double(-H2));
    Koordinatensystem();
}

// Uses the scale stored by the last FormPaint, so it must follow that call; it ends by calling
// repaintPicture.
void DotIntensityView::Koordinatensystem() {
    const ProgramState& s = state();
    drawPlaneFrame(bitmap_.canvas, clientWidth(), clientHeight(), s.PixelProEinheit, s.size(), s.Einheit);
    repaintPicture();
}

}  // namespace orbivis
