#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"

#include <QImage>
#include <QPoint>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace orbivis {

struct ReliefMaxima {
    double maxR = 0.0;          // largest sampled R^2
    double maxP = 0.0;          // largest sampled square of the angular factor
    long evaluations = 0;       // kernel calls of both scans
    double scanEndAngle = 0.0;  // rad, where the angular scan stops
};

// R^2 over r from (l-1)^2 - 1 (0 for l <= 1) in steps of 0.01 up to
// (l+2)^2 + 1, or up to the size S when that is larger; the angular
// factor's square over theta = 0, 0.03, ... up to 3.5.
ReliefMaxima reliefMaxima(const WaveKernel& kernel, int size);

// The rows j of the plane that the relief draws, front (j = CH) to back:
// those whose base line ((j + H2) div 2) lies at least 2 pixels above the
// last drawn one.
std::vector<int> reliefRows(int CH);

// Columns of the plane that the profiles reach: the client width, at most
// 1400.
int reliefWidth(int CW);

// Pixels left out at both ends of a profile: the profiles run over the
// plane's columns i = margin .. xmax - margin.
inline constexpr int kReliefMargin = 5;

// |psi|^2 at the points i = margin .. xmax - margin of every row (row by
// row, xmax - 2 margin + 1 values each; none when that is below 1), centre
// (CW div 2, CH div 2), P pixels per length unit. Spread over up to
// `threads` threads; the values are those of the plain loop.
std::vector<double> reliefDensities(const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH, int xmax,
                                    double P, unsigned threads, int margin = kReliefMargin);

// Screen y of a relief point of value v over the base line `base` with the
// height scale hs: trunc(base - v hs), kept within +-2^28 so that a value
// far beyond the sampled maximum stays a (clipped) line. False when the
// point draws nothing: v exactly 0, or no number.
inline bool reliefScreenY(int base, double v, double hs, int& ys) {
    constexpr int kScreenLimit = 1 << 28;  // px
    if (v == 0.0)
        return false;
    const double y = double(base) - v * hs;
    if (std::isnan(y))
        return false;
    if (y <= -double(kScreenLimit))
        ys = -kScreenLimit;
    else if (y >= double(kScreenLimit))
        ys = kScreenLimit;
    else
        ys = int(y);  // toward zero
    return true;
}

// Marks a relief point that draws nothing (reliefScreenY false).
inline constexpr int kNoReliefPoint = std::numeric_limits<int>::min();

// The screen y of every relief point, laid out as reliefDensities' values:
// reliefScreenY of the plain density, or kNoReliefPoint. Fast bounds of
// each density (DensityEnclosure) settle nearly every y; the plain density
// is computed only where the bounds' ys differ or the bounds cannot tell
// a zero.
std::vector<int> reliefScreenYs(const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH, int xmax,
                                double P, double hs, unsigned threads, int margin = kReliefMargin);

// drawRelief of reliefScreenYs, with the rows computed on up to `threads`
// threads while this thread first runs `meanwhile` (it may replace the
// image) and then draws each row as soon as it and the rows before it are
// ready. Returns the last pen position.
QPoint drawReliefAsComputed(QImage& image, const WaveKernel& kernel, const std::vector<int>& rows, int CW, int CH,
                            int xmax, double P, double hs, QRgb color, unsigned threads,
                            const std::function<void()>& meanwhile, int margin = kReliefMargin);

// Draws the profiles of the rows in `color`, front to back, hiding what
// lies below the horizon of the rows drawn before (the floating-horizon
// test on the column H2 + i - j div 2); the pen starts each row at
// (H2 - j div 2 - H2 div 2, base - 1). Returns the last pen position.
QPoint drawRelief(QImage& image, const std::vector<int>& rows, const std::vector<int>& screenYs, int CH, int xmax,
                  QRgb color, int margin = kReliefMargin);
// The same from the densities and the height scale hs (reliefScreenY).
QPoint drawRelief(QImage& image, const std::vector<int>& rows, const std::vector<double>& densities, int CH, int xmax,
                  double hs, QRgb color, int margin = kReliefMargin);

// The 3-D relief view, window object "Form2": |psi|^2 over a plane through the z axis as an oblique
// relief with hidden lines removed.
class ReliefView : public ViewForm {
    Q_OBJECT
public:
    explicit ReliefView(QWidget* parent = nullptr);

    void FormCreate();
    void FormPaint();
    void Koordinatensystem();

protected:
    // On a scaled screen the rows, the profiles' points and the hidden-line
    // rule run on the device pixels.
    bool drawsAtDevicePixels() const override { return true; }
    bool redrawForPrint() override { return paintAgain(this, &ReliefView::FormPaint); }
    // A resized picture is blanked, pen and brush white whatever the last
    // picture left on the canvas; the window is not repainted at once.
    void showResized() override { FormLeer(); }
};

}  // namespace orbivis
