#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"
#include "platform/numbers/Random.h"

#include <vector>

namespace orbivis {

struct DotIntensityMaxima {
    double maxR = 0.0;    // largest sampled R^2
    double maxP = 0.0;    // largest sampled square of the angular factor
    int evaluations = 0;  // kernel calls of both scans
};

// R^2 over r from (n-1)^2 - 1 (0 for n = 1) in steps of 0.01 up to
// (n+2)^2 + 1, at most 400 but at least the size S; the angular factor's
// square over theta = 0, 0.03, ... up to 3.5.
DotIntensityMaxima dotIntensityMaxima(WaveKernel kernel, int size);

// |psi|^2 at pixel (i, j) of the upper-left quarter, centre (W2, H2),
// P pixels per length unit.
double quarterPlaneDensity(WaveKernel& kernel, int i, int j, int W2, int H2, double P);

// quarterPlaneDensities and scatterDots spell out the picture's rule in two
// steps with the plain values; the window draws with drawDots, which gives
// the same pixels and draws faster.
//
// |psi|^2 of every point of the upper-left quarter in drawing order:
// i from W2 down to 0, within it j from H2 down to 0. Spread over up to
// `threads` threads; the values are those of quarterPlaneDensity.
std::vector<double> quarterPlaneDensities(const WaveKernel& kernel, int W2, int H2, double P, unsigned threads);

// Lights the pixels of the dot picture: for each point in drawing order
// with a density v <> 0, four trials with a new u each, at (i, j),
// (CW-i, j), (CW-i, CH-j) and (i, CH-j); a trial lights its pixel white
// when u * N / v <= 1 (pixels outside the image are left out). Points of
// density 0 draw no numbers. The draws are those of `random` in this
// order, whatever the number of threads, and `random` ends where the
// plain loop would leave it.
void scatterDots(QImage& image, const std::vector<double>& densities, int W2, int H2, int CW, int CH, double normaliser,
                 platform::Random& random, unsigned threads);

// A point's four trials as bounds on the shifted generator state s of a
// draw (u = s / 2^32): s < lit lights the pixel, s > dark leaves it; in
// between the point's plain density decides. lit = 0 marks a point of
// density 0, which draws no numbers.
struct TrialThresholds {
    uint32_t lit = 0;
    uint32_t dark = 0;
};

// The thresholds of a point of density v exactly as the plain trial
// u * N / v <= 1 decides them.
TrialThresholds exactTrialThresholds(double v, double normaliser);

// The dot picture of scatterDots(quarterPlaneDensities(...)), pixel for
// pixel and with the same draws, without the densities' full cost: each
// point's density is enclosed by fast formulas (DensityEnclosure), which
// settle nearly every trial; the plain density is computed only where a
// draw falls between the bounds, or where the bounds cannot tell whether
// the density is 0.
void drawDots(QImage& image, const WaveKernel& kernel, int W2, int H2, int CW, int CH, double P, double normaliser,
              platform::Random& random, unsigned threads);

// Ticks of the coordinate frame: k = first .. last, labelled k * spacing
// length units; labelLeft is the left edge of the labels of the left axis.
struct DotIntensityTicks {
    int spacing = 1;
    int first = 0;
    int last = 0;
    int labelLeft = 1;
};
DotIntensityTicks dotIntensityTicks(int size);

// The coordinate frame of the dot-intensity and colored pictures, `width`
// by `height` px with the centre in the middle and P pixels per length
// unit: yellow axes along the bottom and the left with the ticks of
// dotIntensityTicks(size), and the unit text in red.
void drawPlaneFrame(platform::Canvas& canvas, int width, int height, double P, int size, const QString& unit);

// The dot-intensity view, window object "Form1": |psi|^2 as random white dots on black in a
// plane through the z axis.
class DotIntensityView : public ViewForm {
    Q_OBJECT
public:
    explicit DotIntensityView(QWidget* parent = nullptr);

    void FormCreate();
    void FormPaint();
    // The axes and their labels for P pixels per length unit.
    void Koordinatensystem(double P);

    QWidget* Image2 = nullptr;

protected:
    // A resized picture is blanked and shown at once.
    void showResized() override;
    bool drawsAtDevicePixels() const override { return true; }
};

}  // namespace orbivis
