#include "orbivis/windows/DotIntensityView.h"

#include "orbivis/physics/DensityEnclosure.h"
#include "orbivis/physics/ForkJoin.h"
#include "orbivis/physics/OrbivisRandom.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialTables.h"
#include "platform/Colors.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>

namespace orbivis {

namespace {
constexpr int kWindowNumber = 1;  // this window's value of MaxFenster

// Threads for `points` points: up to `threads`, but each with at least
// kPointsPerThread of them.
unsigned partsFor(long points, unsigned threads) {
    return unsigned(std::clamp<long>(long(threads), 1L, std::max(1L, points / kPointsPerThread)));
}
}  // namespace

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

double quarterPlaneDensity(WaveKernel& kernel, int i, int j, int W2, int H2, double P) {
    const int32_t squared = (j - H2) * (j - H2) + (i - W2) * (i - W2);
    kernel.Radius = std::sqrt(double(squared)) / P;
    const double R = kernel.RadialFkt();
    double v = R * R;
    const double Winkel = planeAngle(i, j, W2, H2);
    kernel.CosTheta = std::cos(Winkel);
    const double Y = kernel.LegendreFkt();
    v = v * (Y * Y);
    return v;
}

std::vector<double> quarterPlaneDensities(const WaveKernel& kernel, int W2, int H2, double P, unsigned threads) {
    if (W2 < 0 || H2 < 0)
        return {};
    const long columns = long(W2) + 1, rows = long(H2) + 1;
    // Column a holds i = W2 - a, row b within it j = H2 - b: the drawing
    // order, in which R^2 depends only on a^2 + b^2.
    std::vector<double> densities = radialSquareTable(kernel, W2, H2, P, partsFor(columns * rows, threads));

    // For l = 0 the angular factor is exactly 1 whatever the angle.
    if (kernel.l == 0 && kernel.valid())
        return densities;
    forkJoin(partsFor(columns * rows, threads), [&](unsigned part, unsigned parts) {
        WaveKernel local = kernel;
        for (long a = part; a < columns; a += parts) {
            const int i = W2 - int(a);
            double* column = densities.data() + a * rows;
            for (long b = 0; b < rows; ++b) {
                const int j = H2 - int(b);
                const double Winkel = planeAngle(i, j, W2, H2);
                local.CosTheta = std::cos(Winkel);
                const double Y = local.LegendreFkt();
                column[b] = column[b] * (Y * Y);
            }
        }
    });
    return densities;
}

void scatterDots(QImage& image, const std::vector<double>& densities, int W2, int H2, int CW, int CH, double normaliser,
                 platform::Random& random, unsigned threads) {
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
        if (x >= 0 && y >= 0 && x < width && y < height)
            rowStart[size_t(y)][x] = white;
    };

    const long parts = long(partsFor(columns * rows, threads));
    auto firstColumn = [&](long part) { return columns * part / parts; };
    // Every point of density <> 0 draws four numbers: each part starts
    // where the generator stands after the points before it.
    std::vector<uint64_t> drawsBefore(size_t(parts) + 1, 0);
    for (long part = 0; part < parts; ++part) {
        const double* begin = densities.data() + firstColumn(part) * rows;
        const double* end = densities.data() + firstColumn(part + 1) * rows;
        drawsBefore[size_t(part) + 1] =
            drawsBefore[size_t(part)] + 4u * uint64_t(end - begin - std::count(begin, end, 0.0));
    }
    const uint32_t start = random.seed();
    forkJoin(unsigned(parts), [&](unsigned part, unsigned) {
        platform::Random local(platform::Random::stateAfter(start, drawsBefore[size_t(part)]));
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
    random.setSeed(platform::Random::stateAfter(start, drawsBefore[size_t(parts)]));
}

namespace {

constexpr double kGeneratorStates = 4294967296.0;  // 2^32
constexpr uint32_t kLastState = 0xFFFFFFFFu;

// The generator's step taken 1 to 4 times: x -> multiplier * x + increment.
struct GeneratorJump {
    uint32_t multiplier;
    uint32_t increment;
};
constexpr std::array<GeneratorJump, 4> kJumps = [] {
    std::array<GeneratorJump, 4> jumps{};
    GeneratorJump jump{1u, 0u};
    for (GeneratorJump& next : jumps) {
        jump = {jump.multiplier * platform::Random::kMultiplier,
                jump.increment * platform::Random::kMultiplier + platform::Random::kIncrement};
        next = jump;
    }
    return jumps;
}();

// The plain trial with the shifted state s, as Random::real() gives u.
bool plainTrial(uint32_t shifted, double normaliser, double v) {
    return double(shifted) / kGeneratorStates * normaliser / v <= 1.0;
}

// Thresholds from enclosures 0 < low <= v <= high, as multiples of the
// states per unit of v / N. The plain trial rounds u * N and the quotient
// once each; the margins of a few units (with the rounding of 1 / N and of
// these products) cover both, so s < lit lights for every v of the
// enclosure and s > dark lights for none.
class EnclosedThresholds {
public:
    explicit EnclosedThresholds(double normaliser)
        : litScale_(1.0 / normaliser * (1.0 - 16.0 * kUnitRoundoff) * kGeneratorStates),
          darkScale_(1.0 / normaliser * (1.0 + 16.0 * kUnitRoundoff) * kGeneratorStates) {}

    TrialThresholds operator()(double low, double high) const {
        // Truncation is the floor of these non-negative values; one more is
        // at least the ceiling.
        const int64_t lit = int64_t(std::min(low * litScale_, double(kLastState)));
        const int64_t dark = int64_t(std::min(high * darkScale_, double(kLastState))) + 1;
        // u = 0 lights every point of density <> 0.
        return {uint32_t(std::max<int64_t>(lit, 1)), uint32_t(std::min<int64_t>(dark, kLastState))};
    }

private:
    static constexpr double kUnitRoundoff = 1.1102230246251565e-16;
    double litScale_, darkScale_;
};

}  // namespace

TrialThresholds exactTrialThresholds(double v, double normaliser) {
    if (v == 0.0)
        return {0, 0};
    if (plainTrial(kLastState, normaliser, v))
        return {kLastState, kLastState};  // the last state is left to the plain trial
    // The trial lights for s = 0 and not for the last state, and u * N / v
    // grows with s: the last lit state by bisection.
    uint32_t lit = 0, unlit = kLastState;
    while (unlit - lit > 1) {
        const uint32_t middle = lit + (unlit - lit) / 2;
        (plainTrial(middle, normaliser, v) ? lit : unlit) = middle;
    }
    return {lit + 1, lit};
}

void drawDots(QImage& image, const WaveKernel& kernel, int W2, int H2, int CW, int CH, double P, double normaliser,
              platform::Random& random, unsigned threads) {
    if (W2 < 0 || H2 < 0)
        return;
    const long columns = long(W2) + 1, rows = long(H2) + 1;
    const unsigned parts = partsFor(columns * rows, threads);
    const DensityEnclosure enclosure(kernel, P);

    // Pass 1: the thresholds of every point (column a holds i = W2 - a,
    // row b within it j = H2 - b) from the enclosures of its density, and
    // the points of density <> 0 in each column.
    std::vector<double> cells(size_t(columns * rows));
    static_assert(sizeof(TrialThresholds) == sizeof(double));
    std::vector<uint64_t> drawingPoints(size_t(columns), 0);
    const EnclosedThresholds enclosed(normaliser);
    forkJoin(parts, [&](unsigned part, unsigned partCount) {
        WaveKernel plain = kernel;
        const size_t count = size_t(rows);
        std::vector<int32_t> a(count, 0), b(count);
        std::vector<double> low(count), high(count);
        for (long row = 0; row < rows; ++row)
            b[size_t(row)] = int32_t(row);
        for (long column = part; column < columns; column += partCount) {
            double* cellsOfColumn = cells.data() + column * rows;
            std::fill(a.begin(), a.end(), int32_t(column));
            enclosure.enclose(a.data(), b.data(), low.data(), high.data(), count);
            uint64_t drawing = 0;
            for (long row = 0; row < rows; ++row) {
                TrialThresholds t;
                if (low[size_t(row)] > 0.0)
                    t = enclosed(low[size_t(row)], high[size_t(row)]);
                else if (high[size_t(row)] != 0.0)
                    t = exactTrialThresholds(quarterPlaneDensity(plain, W2 - int(column), H2 - int(row), W2, H2, P),
                                             normaliser);
                cellsOfColumn[row] = std::bit_cast<double>(t);
                drawing += t.lit != 0;
            }
            drawingPoints[size_t(column)] = drawing;
        }
    });

    // Each column starts where the generator stands after the columns
    // before it (four draws a point of density <> 0).
    const uint32_t start = random.seed();
    std::vector<uint32_t> columnState(static_cast<size_t>(columns));
    uint64_t draws = 0;
    for (long column = 0; column < columns; ++column) {
        columnState[size_t(column)] = platform::Random::stateAfter(start, draws);
        draws += 4u * drawingPoints[size_t(column)];
    }

    // Pass 2: the trials. A column's points run down the image, a row apart
    // each; bands of columns are worked through a block of rows at a time,
    // so the pixels written stay in few cache lines and memory pages.
    std::vector<QRgb*> rowStart(size_t(std::max(image.height(), 0)));
    for (int y = 0; y < image.height(); ++y)
        rowStart[size_t(y)] = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int width = image.width(), height = image.height();
    const QRgb white = platform::toQRgb(platform::clWhite);
    constexpr long kBand = 16, kBlock = 64;
    const long bands = (columns + kBand - 1) / kBand;
    forkJoin(parts, [&](unsigned part, unsigned partCount) {
        WaveKernel plain = kernel;
        // Local copies: the pixel stores could otherwise alias them, and the
        // compiler would read them again after every store (the cells
        // through two pointers).
        QRgb* const* const rowsOfImage = rowStart.data();
        const int imageWidth = width, imageHeight = height, centreX = W2, centreY = H2;
        const int right = CW, bottom = CH;
        const long pointsPerColumn = rows;
        const QRgb whitePixel = white;
        const double* const thresholdCells = cells.data();
        for (long band = part; band < bands; band += partCount) {
            const long first = band * kBand, last = std::min(columns, first + kBand);
            for (long block = 0; block < rows; block += kBlock) {
                for (long column = first; column < last; ++column) {
                    const int i = centreX - int(column);
                    uint32_t state = columnState[size_t(column)];
                    for (long row = block; row < std::min(pointsPerColumn, block + kBlock); ++row) {
                        const auto t =
                            std::bit_cast<TrialThresholds>(thresholdCells[size_t(column * pointsPerColumn + row)]);
                        if (t.lit == 0)
                            continue;
                        // The four draws of the point, each straight from the
                        // state before them, so they need not wait for one
                        // another.
                        uint32_t shifted[4];
                        for (int trial = 0; trial < 4; ++trial)
                            shifted[trial] = kJumps[size_t(trial)].multiplier * state +
                                             kJumps[size_t(trial)].increment + 0x80000000u;
                        state = kJumps[3].multiplier * state + kJumps[3].increment;
                        const int j = centreY - int(row);
                        const int x[4] = {i, right - i, right - i, i};
                        const int y[4] = {j, j, bottom - j, bottom - j};
                        double v = -1.0;  // the plain density, once a draw needs it
                        for (int trial = 0; trial < 4; ++trial) {
                            bool lit = shifted[trial] < t.lit;
                            if (!lit && shifted[trial] <= t.dark) {
                                if (v < 0.0)
                                    v = quarterPlaneDensity(plain, i, j, W2, H2, P);
                                lit = plainTrial(shifted[trial], normaliser, v);
                            }
                            // Most of a picture is dark: the pixels touched are
                            // only those lit.
                            if (lit && x[trial] < imageWidth && y[trial] < imageHeight)
                                rowsOfImage[y[trial]][x[trial]] = whitePixel;
                        }
                    }
                    columnState[size_t(column)] = state;
                }
            }
        }
    });
    random.setSeed(platform::Random::stateAfter(start, draws));
}

DotIntensityTicks dotIntensityTicks(int size) {
    struct Band {
        int largestSize;
        int spacing;
        int labelLeft;
    };
    static constexpr Band kBands[] = {{11, 2, 1},  {21, 4, 1},   {31, 8, 1},   {51, 10, 1},
                                      {71, 20, 1}, {151, 40, 1}, {250, 50, 0}, {400, 100, 0}};
    if (size <= 6)
        return {1, -size, size, 1};
    for (const Band& band : kBands)
        if (size <= band.largestSize)
            return {band.spacing, -((size - 1) / band.spacing) - 1, (size - 1) / band.spacing + 1, band.labelLeft};
    return {100, -((size - 1) / 100) - 1, (size - 1) / 100 + 1, 0};
}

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
        const QString label = platform::IntText(int64_t(k) * ticks.spacing);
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
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4.0;
    s.PixelProEinheit = P;

    const WaveKernel kernel = s.kernel();
    const DotIntensityMaxima maxima = dotIntensityMaxima(kernel, s.size());
    const double normaliser = maxima.maxR * maxima.maxP * 2.001;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    // One trial per device pixel: on a scaled screen the same picture with
    // as many more dots as it has pixels, so the density looks the same.
    const double scale = bitmap_.canvas.scale();
    drawDots(bitmap_.image, kernel, int(std::lround(W2 * scale)), int(std::lround(H2 * scale)), bitmap_.image.width(),
             bitmap_.image.height(), P * scale, normaliser, orbivisRandom(), threads);
    Koordinatensystem(P);
    markPlaneDrawn(PlanePicture::Kind::DotIntensity, P, W2, H2);
}

void DotIntensityView::Koordinatensystem(double P) {
    const ProgramState& s = state();
    drawPlaneFrame(bitmap_.canvas, clientWidth(), clientHeight(), P, s.size(), s.Einheit);
    repaintPicture();
}

}  // namespace orbivis
