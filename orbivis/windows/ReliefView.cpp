#include "orbivis/windows/ReliefView.h"

#include "orbivis/physics/DensityEnclosure.h"
#include "orbivis/physics/ForkJoin.h"
#include "orbivis/physics/ProgramState.h"
#include "orbivis/physics/RadialBatch.h"
#include "orbivis/windows/ClippedLine.h"
#include "platform/Colors.h"
#include "platform/Screen.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace orbivis {

namespace {
constexpr int kWindowNumber = 2;        // this window's value of MaxFenster
constexpr int kMaxProfileWidth = 1400;  // px
}  // namespace

ReliefMaxima reliefMaxima(const WaveKernel& kernel, int size) {
    ReliefMaxima maxima;
    const int l = kernel.l;
    const double rmax = std::max(double((l + 2) * (l + 2) + 1), double(size));
    const double start = l > 1 ? double((l - 1) * (l - 1) - 1) : 0.0;
    maxima.maxR = radialSquareMaximum(kernel, start, rmax, maxima.evaluations);
    maxima.maxP = angularSquareMaximum(kernel, maxima.evaluations, &maxima.scanEndAngle);
    return maxima;
}

std::vector<int> reliefRows(int CH) {
    std::vector<int> rows;
    const int H2 = CH / 2;
    int rowlimit = ((CH + H2) / 2) + 3;
    for (int j = CH; j >= 0; --j) {
        if (((j + H2) / 2) + 1 < rowlimit) {
            rowlimit = (j + H2) / 2;
            rows.push_back(j);
        }
    }
    return rows;
}

int reliefWidth(int CW) { return CW >= kMaxProfileWidth ? kMaxProfileWidth : CW; }

namespace {

// The plain density at (i, j) from its plain R.
double plainReliefDensity(WaveKernel& kernel, int i, int j, int W2, int H2, double R) {
    double Y = 1.0;
    if (kernel.l != 0) {  // for l = 0 the factor is exactly 1
        const double Winkel = planeAngle(i, j, W2, H2);
        kernel.CosTheta = std::cos(Winkel);
        Y = kernel.LegendreFkt();
    }
    return (R * R) * (Y * Y);
}

// The distances |i - W2| of a profile's points i = first .. last: a point
// and its mirror across the centre column share theirs, and with it their
// density.
struct ProfileDistances {
    int nearest;
    size_t count;
};
ProfileDistances profileDistances(int first, int last, int W2) {
    const int nearest = (first <= W2 && W2 <= last) ? 0 : std::min(std::abs(first - W2), std::abs(last - W2));
    const int farthest = std::max(std::abs(first - W2), std::abs(last - W2));
    return {nearest, size_t(farthest - nearest + 1)};
}

// Points of a profile, i = margin .. xmax - margin; none when that range
// is empty.
size_t profilePoints(int xmax, int margin) { return xmax - margin >= margin ? size_t(xmax - 2 * margin + 1) : 0; }

// The plain R at the distances nearest, nearest + 1, ... of row j from the
// centre column, each in R[k]; radius is scratch of the same length.
void rowRadialValues(const WaveKernel& kernel, int j, int H2, const ProfileDistances& distances, double P,
                     double* radius, double* R) {
    for (size_t k = 0; k < distances.count; ++k) {
        const int a = distances.nearest + int(k);
        const int32_t squared = (j - H2) * (j - H2) + a * a;
        radius[k] = std::sqrt(double(squared)) / P;
    }
    radialFktBatch(kernel, radius, R, distances.count);
}

}  // namespace

std::vector<double> reliefDensities(const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH, int xmax,
                                    double P, unsigned threads, int margin) {
    const int first = margin, last = xmax - margin;
    const size_t count = profilePoints(xmax, margin);
    if (count == 0 || rows.empty())
        return {};
    const int W2 = CW / 2, H2 = CH / 2;
    std::vector<double> densities(rows.size() * count);
    // Within a row R^2 depends on |i - W2| alone: each distance once.
    const ProfileDistances distances = profileDistances(first, last, W2);

    const unsigned parts = std::min(threads, usefulThreads(long(rows.size() * count), kPointsPerThread));
    forkJoin(parts, [&](unsigned part, unsigned partCount) {
        WaveKernel local = kernel;
        std::vector<double> radius(distances.count), R(distances.count);
        for (size_t r = part; r < rows.size(); r += partCount) {
            const int j = rows[r];
            rowRadialValues(kernel, j, H2, distances, P, radius.data(), R.data());
            double* row = densities.data() + r * count;
            for (int i = first; i <= last; ++i)
                row[i - first] =
                    plainReliefDensity(local, i, j, W2, H2, R[size_t(std::abs(i - W2) - distances.nearest)]);
        }
    });
    return densities;
}

namespace {

// The screen ys of one relief row at a time, reliefScreenYs' rule, for any
// thread: each brings its own Scratch.
class ReliefRowRule {
public:
    ReliefRowRule(const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH, int xmax, double P, double hs,
                  int margin)
        : kernel_(kernel),
          rows_(rows),
          W2_(CW / 2),
          H2_(CH / 2),
          first_(margin),
          last_(xmax - margin),
          points_(profilePoints(xmax, margin)),
          P_(P),
          hs_(hs),
          // trunc(base - v hs) never grows with v when hs >= 0: where both
          // ends of an enclosure of v give one y, so does the plain v.
          enclosed_(std::isfinite(hs) && hs >= 0.0 && kernel.valid()),
          distances_(profileDistances(first_, last_, W2_)),
          enclosure_(kernel, P) {}

    // Points of a row; 0 when the profiles are empty.
    size_t pointsPerRow() const { return points_; }

    struct Scratch {
        WaveKernel plain;
        std::vector<int32_t> a, b;
        std::vector<double> low, high;
    };
    Scratch scratch() const {
        Scratch scratch{kernel_, std::vector<int32_t>(distances_.count), std::vector<int32_t>(distances_.count),
                        std::vector<double>(distances_.count), std::vector<double>(distances_.count)};
        for (size_t k = 0; k < distances_.count; ++k)
            scratch.a[k] = distances_.nearest + int32_t(k);
        return scratch;
    }

    // The ys of row r into out[0 .. pointsPerRow()).
    void computeRow(size_t r, int* out, Scratch& scratch) const {
        const int j = rows_[r], base = (j + H2_) / 2;
        if (!enclosed_) {
            for (int i = first_; i <= last_; ++i)
                out[i - first_] = plainY(i, j, base, scratch.plain);
            return;
        }
        // Each distance |i - W2| of the row is enclosed once.
        std::fill(scratch.b.begin(), scratch.b.end(), int32_t(std::abs(j - H2_)));
        enclosure_.enclose(scratch.a.data(), scratch.b.data(), scratch.low.data(), scratch.high.data(),
                           distances_.count);
        for (int i = first_; i <= last_; ++i) {
            const size_t k = size_t(std::abs(i - W2_) - distances_.nearest);
            const double low = scratch.low[k], high = scratch.high[k];
            int top = 0, bottom = 0;
            if (high == 0.0)
                out[i - first_] = kNoReliefPoint;  // v is exactly 0
            else if (low > 0.0 && reliefScreenY(base, high, hs_, top) && reliefScreenY(base, low, hs_, bottom) &&
                     top == bottom)
                out[i - first_] = top;
            else
                out[i - first_] = plainY(i, j, base, scratch.plain);
        }
    }

private:
    int plainY(int i, int j, int base, WaveKernel& plain) const {
        const int32_t squared = (j - H2_) * (j - H2_) + (i - W2_) * (i - W2_);
        plain.Radius = std::sqrt(double(squared)) / P_;
        int ys = 0;
        return reliefScreenY(base, plainReliefDensity(plain, i, j, W2_, H2_, plain.RadialFkt()), hs_, ys)
                   ? ys
                   : kNoReliefPoint;
    }

    WaveKernel kernel_;
    const std::vector<int>& rows_;
    int W2_, H2_, first_, last_;
    size_t points_;
    double P_, hs_;
    bool enclosed_;
    ProfileDistances distances_;
    DensityEnclosure enclosure_;
};

// Draws the relief row by row, front to back, keeping the horizon and the
// pen from row to row (drawRelief's rule).
class ReliefPainter {
public:
    ReliefPainter(QImage& image, int CH, int xmax, QRgb color, int margin)
        : plane_(image),
          H2_(CH / 2),
          first_(margin),
          last_(xmax - margin),
          color_(color),
          // Horizon columns H2 + i - j div 2 run from margin - 1 (j = CH) to
          // H2 + last; each holds the smallest screen y drawn in it, CH at
          // first.
          horizon_(size_t(std::max(0, H2_ + std::max(last_, 0)) + kOffset + 1), CH) {}

    void drawRow(int j, const int* screenYs) {
        const int base = (j + H2_) / 2;
        pen_ = QPoint(H2_ - j / 2 - H2_ / 2, base - 1);
        for (int i = first_; i <= last_; ++i) {
            const int ys = screenYs[i - first_];
            if (ys == kNoReliefPoint)
                continue;
            const int c = H2_ + i - j / 2;
            const QPoint point(c - H2_ / 2, ys);
            const int column = c + kOffset;
            int& top = horizon_[size_t(column)];
            if (top > ys) {
                drawClippedLine(plane_, pen_, point, color_);
                top = ys;
            }
            pen_ = point;
        }
    }
    QPoint pen() const { return pen_; }

private:
    static constexpr int kOffset = 10;
    PixelPlane plane_;
    int H2_, first_, last_;
    QRgb color_;
    std::vector<int> horizon_;
    QPoint pen_;
};

}  // namespace

std::vector<int> reliefScreenYs(const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH, int xmax,
                                double P, double hs, unsigned threads, int margin) {
    const ReliefRowRule rule(kernel, rows, CW, CH, xmax, P, hs, margin);
    const size_t count = rule.pointsPerRow();
    std::vector<int> screenYs(rows.size() * count, kNoReliefPoint);
    if (count == 0)
        return screenYs;
    const unsigned parts = std::min(threads, usefulThreads(long(screenYs.size()), kPointsPerThread));
    forkJoin(parts, [&](unsigned part, unsigned partCount) {
        ReliefRowRule::Scratch scratch = rule.scratch();
        for (size_t r = part; r < rows.size(); r += partCount)
            rule.computeRow(r, screenYs.data() + r * count, scratch);
    });
    return screenYs;
}

QPoint drawReliefAsComputed(QImage& image, const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH,
                            int xmax, double P, double hs, QRgb color, unsigned threads,
                            const std::function<void()>& meanwhile, int margin) {
    const ReliefRowRule rule(kernel, rows, CW, CH, xmax, P, hs, margin);
    const size_t count = rule.pointsPerRow();
    std::vector<int> screenYs(rows.size() * count, kNoReliefPoint);
    const unsigned parts = count == 0 ? 1u : std::min(threads, usefulThreads(long(screenYs.size()), kPointsPerThread));
    // Rows are taken in order by whichever thread is free; each is marked
    // once its ys are written.
    std::atomic<size_t> nextRow{0};
    std::vector<std::atomic<bool>> ready(rows.size());
    auto computeNext = [&](ReliefRowRule::Scratch& scratch) {
        const size_t r = nextRow.fetch_add(1);
        if (r >= ready.size())
            return false;
        rule.computeRow(r, screenYs.data() + r * count, scratch);
        ready[r].store(true, std::memory_order_release);
        return true;
    };
    // A worker's exception ends the drawing here, once every worker has
    // stopped; a row a failed worker had taken is never marked.
    std::exception_ptr workerError;
    std::atomic<bool> workerFailed{false};
    std::mutex errorLock;
    std::vector<std::jthread> workers;  // joined however this ends
    for (unsigned part = 1; part < parts; ++part) {
        try {
            workers.emplace_back([&] {
                try {
                    platform::clearUpperVectorState();
                    ReliefRowRule::Scratch scratch = rule.scratch();
                    while (!workerFailed.load(std::memory_order_relaxed) && computeNext(scratch)) {
                    }
                } catch (...) {
                    const std::lock_guard lock(errorLock);
                    if (!workerError)
                        workerError = std::current_exception();
                    workerFailed.store(true);
                }
            });
        } catch (const std::system_error&) {
            break;  // no further thread to be had: this thread computes more rows
        }
    }
    auto rethrowWorkerError = [&] {
        workers.clear();  // joins them
        std::rethrow_exception(workerError);
    };
    meanwhile();

    // This thread draws the rows front to back as they are ready, and
    // computes rows itself while the next one is not.
    platform::clearUpperVectorState();
    ReliefPainter painter(image, CH, xmax, color, margin);
    ReliefRowRule::Scratch scratch = rule.scratch();
    for (size_t r = 0; r < ready.size(); ++r) {
        while (!ready[r].load(std::memory_order_acquire)) {
            if (workerFailed.load())
                rethrowWorkerError();
            if (!computeNext(scratch))
                std::this_thread::yield();
        }
        painter.drawRow(rows[r], screenYs.data() + r * count);
    }
    if (workerFailed.load())
        rethrowWorkerError();
    return painter.pen();
}

QPoint drawRelief(QImage& image, const std::vector<int>& rows, const std::vector<double>& densities, int CH, int xmax,
                  double hs, QRgb color, int margin) {
    const int H2 = CH / 2;
    const size_t count = profilePoints(xmax, margin);
    std::vector<int> screenYs(densities.size(), kNoReliefPoint);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t k = r * count; k < (r + 1) * count; ++k)
            if (!reliefScreenY((rows[r] + H2) / 2, densities[k], hs, screenYs[k]))
                screenYs[k] = kNoReliefPoint;
    return drawRelief(image, rows, screenYs, CH, xmax, color, margin);
}

QPoint drawRelief(QImage& image, const std::vector<int>& rows, const std::vector<int>& screenYs, int CH, int xmax,
                  QRgb color, int margin) {
    const size_t count = profilePoints(xmax, margin);
    ReliefPainter painter(image, CH, xmax, color, margin);
    for (size_t r = 0; r < rows.size(); ++r)
        painter.drawRow(rows[r], screenYs.data() + r * count);
    return painter.pen();
}

ReliefView::ReliefView(QWidget* parent)
    : ViewForm(QStringLiteral("Form2"),
               {.windowNumber = kWindowNumber, .redrawRequest = &ProgramState::Neu3D, .emptyColor = platform::clWhite},
               parent) {
    setCaption(QStringLiteral("3-dim Representation of |Psi|^2"));
    setHint(QStringLiteral("3-dim Representation"));
    QFont windowFont(QStringLiteral("Arial"));
    setFont(windowFont);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
}

void ReliefView::FormCreate() {
    const int w = platform::screenWidth(), h = state().FreieHoehe;
    setBounds((w * 2) / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    setWindowState(platform::WindowState::Minimized);
}

void ReliefView::FormPaint() {
    ProgramState& s = state();
    if (paintingSuppressed())
        return;
    const int CW = clientWidth(), CH = clientHeight();
    const int W2 = CW / 2, H2 = CH / 2;
    const double P = (W2 < H2 ? W2 : H2) * s.Zoom / 4.0;
    s.PixelProEinheit = P;
    const WaveKernel kernel = s.kernel();
    const ReliefMaxima maxima = reliefMaxima(kernel, s.size());
    const double normaliser = maxima.maxR * maxima.maxP * 1.001;
    const double hs = (double(CH) / normaliser) / 3.0;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());

    // The relief is made on the bitmap's pixels: on a scaled screen the
    // plane, its length unit and its heights in device pixels, a row every
    // two device pixels and a point on every device column, so that the
    // profiles lie where they do at scale 1, as thin and as dense.
    platform::Canvas& canvas = bitmap_.canvas;
    const double scale = canvas.scale();
    const int deviceCW = bitmap_.image.width(), deviceCH = bitmap_.image.height();
    const int xmax = int(std::lround(reliefWidth(CW) * scale));
    const int margin = int(std::lround(kReliefMargin * scale));
    const std::vector<int> rows = reliefRows(deviceCH);

    // The blank picture with its axes is made while the first rows are
    // computed; the relief is drawn over it in black.
    const QPoint pen = drawReliefAsComputed(
        bitmap_.image, kernel, rows, deviceCW, deviceCH, xmax, P * scale, hs * scale,
        platform::toQRgb(platform::clBlack), threads,
        [&] {
            picture = QImage();  // replaced as a whole below
            fill(platform::clWhite);
            Koordinatensystem();
            picture = QImage();
            canvas.pen.color = platform::clBlack;
        },
        margin);
    canvas.moveTo(int(std::floor(pen.x() / scale)), int(std::floor(pen.y() / scale)));
    repaintPicture();
    markPlaneDrawn(PlanePicture::Kind::Relief, P, W2, H2);
}

void ReliefView::Koordinatensystem() {
    const int CW = clientWidth(), CH = clientHeight();
    const int W2 = CW / 2, H2 = CH / 2, W4 = CW / 4, H4 = CH / 4;
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = platform::clSilver;

    // Value axis with its arrow head.
    canvas.moveTo(W2, H2);
    canvas.lineTo(W2, 0);
    canvas.lineTo(W2 - 5, 5);
    canvas.moveTo(W2, 0);
    canvas.lineTo(W2 + 5, 5);
    canvas.font.size = 8;
    canvas.font.name = QStringLiteral("Symbol");
    canvas.textOut(W2 + 1, 5, QStringLiteral("|y|"));  // |psi|, in the colour the last picture left
    canvas.font.color = platform::clBlue;
    canvas.textOut(W2 + 14, ((3 * CH) / 4) + 10, QStringLiteral("J"));  // theta
    canvas.font.name = QStringLiteral("Arial");
    canvas.textOut(CW - 20, CH - 20, QStringLiteral("r"));
    canvas.font.color = platform::clBlack;
    canvas.textOut(W2 + 15, 0, QStringLiteral("2"));

    // Depth and horizontal axes.
    canvas.moveTo(W2, H2);
    canvas.lineTo(W2 - H4 - 10, H2 + H4 + 10);
    canvas.moveTo(W2, H2);
    canvas.lineTo(CW, H2);
    canvas.textOut(CW - 14, H2 + 1, QStringLiteral("xy"));
    canvas.textOut(W4 - 10, H4 + H2 + 10, QStringLiteral("z"));

    // The direction r and the angle theta between the depth axis and r.
    canvas.pen.color = platform::clBlue;
    canvas.moveTo(W2, H2);
    canvas.lineTo(CW - 20, CH - 20);
    canvas.arc(0, H4 - 10, CW, H2 + H4 + 10, W2 - H4 - 10, H4 + H2 + 10, CW - 20, CH - 20);
    repaintPicture();
}

}  // namespace orbivis
