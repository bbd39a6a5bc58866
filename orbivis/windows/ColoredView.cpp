#include "orbivis/windows/ColoredView.h"

#include "orbivis/physics/DensityEnclosure.h"
#include "orbivis/physics/ForkJoin.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialBatch.h"
#include "orbivis/physics/RadialTables.h"
#include "orbivis/windows/ClippedLine.h"
#include "orbivis/windows/DotIntensityView.h"
#include "platform/Appearance.h"
#include "platform/Hints.h"
#include "platform/Label.h"
#include "platform/Screen.h"

#include <QFrame>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

namespace orbivis {

namespace {

constexpr int kWindowNumber = 3;  // this window's value of MaxFenster
constexpr int kPanelHeight = 27;  // px

struct ScaleLabel {
    const char* name;
    int left;
    int width;
    const char* caption;
    platform::TColor color;
    platform::TColor textColor;
    const char* hint;
};

constexpr ScaleLabel kScaleLabels[] = {
    {"Label1", 90, 24, "0-10", platform::clBlack, platform::clWhite, "0-10% des Maximalwertes"},
    {"Label2", 114, 16, "20", platform::clNavy, platform::clWhite, "11-20% des Maximalwertes"},
    {"Label3", 130, 16, "30", platform::clBlue, platform::clWhite, "21-30% des Maximalwertes"},
    {"Label4", 146, 16, "40", platform::clTeal, platform::clWhite, "31-40% des Maximalwertes"},
    {"Label5", 162, 16, "50", platform::clGreen, platform::clBlack, "41-50% des Maximalwertes"},
    {"Label6", 178, 16, "60", platform::clOlive, platform::clBlack, "51-60% des Maximalwertes"},
    {"Label7", 194, 16, "70", platform::clLime, platform::clBlack, "61-70% des Maximalwertes"},
    {"Label8", 210, 16, "80", platform::clYellow, platform::clBlack, "71-80% des Maximalwertes"},
    {"Label9", 226, 16, "90", platform::clRed, platform::clBlack, "81-90% des Maximalwertes"},
    {"Label10", 242, 18, "100", platform::clMaroon, platform::clBlack, "91-100% des Maximalwertes"},
};

platform::Font arialPixels(int pixels, bool bold, platform::TColor color) {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = bold;
    font.color = color;
    return font;
}

}  // namespace

const ColorTable& coloredScaleColors() {
    static constexpr ColorTable kColors{platform::clBlack, platform::clNavy,   platform::clBlue,   platform::clTeal,
                                        platform::clGreen, platform::clOlive,  platform::clLime,   platform::clYellow,
                                        platform::clRed,   platform::clMaroon, platform::clMaroon, platform::clMaroon,
                                        platform::clWhite, platform::clWhite};
    return kColors;
}

ColoredMaxima coloredMaxima(const WaveKernel& kernel) {
    ColoredMaxima maxima;
    const int l = kernel.l;
    const double rmax = std::min(double((l + 1) * (l + 1) + 1), 400.0);
    const double start = l > 1 ? double((l - 1) * (l - 1) - 1) : 0.0;
    maxima.maxR = radialSquareMaximum(kernel, start, rmax, maxima.evaluations);
    maxima.maxP = angularSquareMaximum(kernel, maxima.evaluations, &maxima.scanEndAngle);
    return maxima;
}

void paintColoredQuarter(QImage& image, const WaveKernel& kernel, int CW, int B, double P, double maxR,
                         double normaliser, const ColorTable& colors, unsigned threads,
                         const std::function<void()>& meanwhile) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const int W2 = CW / 2, B2 = B / 2;
    // Every point lies in column W2+1 .. 0 and row B2+1 .. 0; its mirror
    // images lie in the same columns and rows or beyond, so an empty
    // picture shows none of them.
    if (image.width() <= 0 || image.height() <= 0 || W2 < 0 || B2 < 0) {
        if (meanwhile)
            meanwhile();
        return;
    }
    const int columns = W2 + 2, rows = B2 + 2;
    const int maxA = std::max(W2, 1), maxB = std::max(B2, 1);
    // Points whose R^2 is certainly at most `ceiling` fail the radial test
    // (10 v > maxR grows with v): those at quiet distances are passed over.
    // Columns a <= shared hold their mirror (b, a) among their rows: their
    // bounds of R^2 are tabled, one computation for both; the other columns
    // are bounded as they are painted, while their values are at hand.
    double ceiling = maxR / 10.0;
    while (10.0 * ceiling > maxR)
        ceiling = std::nextafter(ceiling, 0.0);
    const DensityEnclosure enclosure(kernel, P);
    const std::vector<SquaredDistanceRange> quiet =
        enclosure.quietDistances(ceiling, int64_t(maxA) * maxA + int64_t(maxB) * maxB);
    const RadialSquareBounds quietBounds{0.0, ceiling};
    const int shared = std::min(maxA, maxB);
    const unsigned tableParts = std::min(threads, usefulThreads((long(shared) + 1) * (maxB + 1), kPointsPerThread));
    const auto radialBounds =
        radialSquareBoundsTable(enclosure, shared, maxB, quiet, quietBounds, tableParts, meanwhile);

    std::array<QRgb, std::tuple_size_v<ColorTable>> rgb{};
    for (size_t k = 0; k < rgb.size(); ++k)
        rgb[k] = platform::toQRgb(colors[k]);
    const PixelPlane plane(image);
    auto set = [&plane](int x, int y, QRgb color) {
        if (plane.contains(x, y))
            plane.row(y)[x] = color;
    };
    const bool angular = kernel.l != 0;  // for l = 0 the factor is exactly 1
    // The plain R^2 of a point (the table's bounds hold it), for the few
    // points whose bounds leave a decision open.
    auto plainRadialSquare = [P](int a, int b, WaveKernel& local) {
        local.Radius = std::sqrt(double(b * b + a * a)) / P;
        const double R = local.RadialFkt();
        return R * R;
    };
    // The plain rule of a point: v = R^2 * LegendreFkt^2 at its angle.
    auto plainClass = [&](int i, int j, double R2, WaveKernel& local) {
        if (!angular)
            return colorClass(R2, normaliser);
        const double angle = planeAngle(i, j, W2, B2);
        local.CosTheta = std::cos(angle);
        const double Y = local.LegendreFkt();
        return colorClass(R2 * (Y * Y), normaliser);
    };
    // Scratch of a column: the rows past the radial test, their b = |j - B2|,
    // bounds of R^2 (its plain value, once computed, in R2; else NaN) and
    // the enclosure of v.
    struct Column {
        std::vector<int> j;
        std::vector<int32_t> a, b, boundsA, boundsB;
        std::vector<double> lowR2, highR2, R2, low, high;
        std::vector<RadialSquareBounds> bounds;
    };
    auto paintColumn = [&](int i, WaveKernel& local, Column& scratch) {
        const int a = std::abs(i - W2);
        // Every row fits; the ones past the radial test are kept in order.
        const size_t all = size_t(B2) + 2;
        for (auto* list : {&scratch.j, &scratch.b})
            list->resize(all);
        for (auto* list : {&scratch.lowR2, &scratch.highR2, &scratch.R2, &scratch.low, &scratch.high})
            list->resize(all);
        scratch.a.assign(all, a);
        const RadialSquareBounds* column = radialBounds.get() + size_t(a) * size_t(maxB + 1);
        if (a > shared) {
            scratch.bounds.resize(size_t(maxB) + 1);  // b = 0 .. maxB
            encloseRadialColumn(enclosure, a, 0, maxB, quiet, quietBounds, scratch.bounds.data(), scratch.boundsA,
                                scratch.boundsB);
            column = scratch.bounds.data();
        }
        size_t count = 0;
        auto radialTest = [&](int j, int b) {
            // 10 v > maxR is monotone in v: bounds on the same side of
            // maxR decide it as the plain v would.
            RadialSquareBounds bounds = column[b];
            double R2 = kNone;
            if (!(10.0 * bounds.high > maxR))
                return;
            if (!(10.0 * bounds.low > maxR)) {
                R2 = plainRadialSquare(a, b, local);
                if (!(10.0 * R2 > maxR))
                    return;
                bounds = {R2, R2};
            }
            scratch.j[count] = j;
            scratch.b[count] = b;
            scratch.lowR2[count] = bounds.low;
            scratch.highR2[count] = bounds.high;
            scratch.R2[count] = R2;
            ++count;
        };
        // The rows in the plain loop's order: j = B2 + 1 (b = 1), then
        // j = B2 .. 0 (b = 0 .. B2); quiet ones fail the test.
        forEachRowRun(a, 1, 1, quiet, [&](int64_t, int64_t, bool isQuiet) {
            if (!isQuiet)
                radialTest(B2 + 1, 1);
        });
        forEachRowRun(a, 0, B2, quiet, [&](int64_t from, int64_t to, bool isQuiet) {
            if (!isQuiet)
                for (auto b = int(from); b < int(to); ++b)
                    radialTest(B2 - b, b);
        });
        const double* low = scratch.lowR2.data();
        const double* high = scratch.highR2.data();
        if (angular) {
            enclosure.encloseWithRadialBounds(scratch.a.data(), scratch.b.data(), low, high, scratch.low.data(),
                                              scratch.high.data(), count);
            low = scratch.low.data();
            high = scratch.high.data();
        }
        for (size_t k = 0; k < count; ++k) {
            const int j = scratch.j[k];
            // The class grows with v: where both ends of the enclosure
            // fall in one class, so does the plain v.
            int c = colorClass(low[k], normaliser);
            if (c != colorClass(high[k], normaliser)) {
                const double R2 = std::isnan(scratch.R2[k]) ? plainRadialSquare(a, scratch.b[k], local) : scratch.R2[k];
                c = plainClass(i, j, R2, local);
            }
            if (c > 0) {
                const QRgb color = rgb[size_t(c)];
                set(i, j, color);
                set(CW - i, j, color);
                set(CW - i, B - j, color);
                set(i, B - j, color);
            }
        }
    };

    // A column i and its mirror CW - i receive pixels only from each
    // other; only the central columns from CW - W2 - 1 on have their mirror
    // among the computed ones. Those go in order as one unit; the others go
    // in blocks of neighbours (so that two threads seldom write to one
    // cache line), each to the next free thread, and the last write to each
    // pixel is the plain loop's.
    constexpr int kBlockColumns = 16;
    const int centralFirst = std::max(0, CW - W2 - 1);
    const long units = 1 + (centralFirst + kBlockColumns - 1) / kBlockColumns;
    const unsigned parts = std::min(threads, usefulThreads(long(columns) * rows, kPointsPerThread));
    std::atomic<long> nextUnit{0};
    forkJoin(parts, [&](unsigned, unsigned) {
        WaveKernel local = kernel;
        Column scratch;
        for (long unit = nextUnit++; unit < units; unit = nextUnit++) {
            if (unit == 0) {
                for (int i = W2 + 1; i >= centralFirst; --i)
                    paintColumn(i, local, scratch);
                continue;
            }
            const int first = centralFirst - 1 - int(unit - 1) * kBlockColumns;
            for (int i = first; i >= 0 && i > first - kBlockColumns; --i)
                paintColumn(i, local, scratch);
        }
    });
}

ColoredView::ColoredView(QWidget* parent)
    : ViewForm(
          QStringLiteral("Form3"),
          {.windowNumber = kWindowNumber, .redrawRequest = &ProgramState::NeuFarbig, .emptyColor = platform::clBlack},
          parent) {
    setCaption(QStringLiteral("Colored Representation of |Psi|^2"));
    setHint(QStringLiteral("Colored Representation"));
    QFont windowFont(QStringLiteral("Arial"));
    setFont(windowFont);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);

    buildScale();
}

void ColoredView::buildScale() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    platform::applyBackground(Panel1, platform::clBtnFace);
    // A click on the scale is not a click on the picture.
    Panel1->setAttribute(Qt::WA_NoMousePropagation);
    Panel1->setGeometry(0, std::max(0, height() - kPanelHeight), width(), kPanelHeight);

    auto* title = new platform::Label(QStringLiteral("Scale of Colors(%):"), Panel1, QStringLiteral("Label11"));
    title->setAutoSize(false);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::applyFont(title, arialPixels(11, true, platform::clBlack));
    platform::place(title, 9, 0, 72, 25);

    for (const ScaleLabel& entry : kScaleLabels) {
        auto* label = new platform::Label(QString::fromLatin1(entry.caption), Panel1, QString::fromLatin1(entry.name));
        label->setAutoSize(false);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        platform::applyFont(label, arialPixels(11, false, entry.textColor));
        platform::applyBackground(label, entry.color);
        platform::place(label, entry.left, 4, entry.width, 20);
        platform::setHint(label, QString::fromLatin1(entry.hint), true);
    }
}

void ColoredView::FormCreate() {
    const int w = platform::screenWidth(), h = state().FreieHoehe;
    setBounds(w / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    bitmap_.canvas.font.size = 8;
    bitmap_.canvas.font.name = QStringLiteral("Arial");
    Farbtabelle = coloredScaleColors();
    BildHoehe = int16_t(clientHeight() - kPanelHeight);
    setWindowState(platform::WindowState::Minimized);
}

void ColoredView::FormResize() {
    const int CW = clientWidth(), CH = clientHeight();
    BildHoehe = int16_t(CH - kPanelHeight);
    Panel1->setGeometry(0, CH - kPanelHeight, CW, kPanelHeight);
    ViewForm::FormResize();
}

void ColoredView::showResized() {
    FormLeer();
    repaint();
}

void ColoredView::FormPaint() {
    ProgramState& s = state();
    if (paintingSuppressed())
        return;
    // The shown picture is replaced as a whole; it need not keep a copy
    // while this one is drawn.
    picture = QImage();

    const int CW = clientWidth(), B = BildHoehe;
    const int W2 = CW / 2, B2 = B / 2;
    const double P = (W2 < B2 ? W2 : B2) * s.Zoom / 4.0;
    s.PixelProEinheit = P;

    const WaveKernel kernel = s.kernel();
    const ColoredMaxima maxima = coloredMaxima(kernel);
    const double normaliser = maxima.maxR * maxima.maxP * 1.001;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    // The picture is blanked while the first values are computed.
    // A colour per device pixel; on a scaled screen the classes' borders
    // lie where they do at scale 1, at the finer grain.
    const double scale = bitmap_.canvas.scale();
    paintColoredQuarter(bitmap_.image, kernel, int(std::lround(CW * scale)), int(std::lround(B * scale)), P * scale,
                        maxima.maxR, normaliser, Farbtabelle, threads, [this] { fill(platform::clBlack); });
    Koordinatensystem(P);
    markPlaneDrawn(PlanePicture::Kind::Colored, P, W2, B2, normaliser);
}

void ColoredView::Koordinatensystem(double P) {
    const ProgramState& s = state();
    drawPlaneFrame(bitmap_.canvas, clientWidth(), BildHoehe, P, s.size(), s.Einheit);
    repaintPicture();
}

}  // namespace orbivis
