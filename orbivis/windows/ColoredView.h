#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "orbivis/windows/ViewForm.h"
#include "platform/Colors.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

class QFrame;

namespace platform {
class Label;
}

namespace orbivis {

// The colours of the false-colour picture by class: 0 black (below 10 %
// of the maximum), 1 to 9 the classes 10-20 % .. 90-100 %, 10 and 11
// maroon and 12 and 13 white for values up to 20 % and 40 % above the
// sampled maximum.
using ColorTable = std::array<platform::TColor, 14>;
const ColorTable& coloredScaleColors();

struct ColoredMaxima {
    double maxR = 0.0;          // largest sampled R^2
    double maxP = 0.0;          // largest sampled square of the angular factor
    long evaluations = 0;       // kernel calls of both scans
    double scanEndAngle = 0.0;  // rad, where the angular scan stops
};

// R^2 over r from (l-1)^2 - 1 (0 for l <= 1) in steps of 0.01 up to
// (l+1)^2 + 1, at most 400; the angular factor's square over theta = 0,
// 0.03, ... up to 3.5.
ColoredMaxima coloredMaxima(const WaveKernel& kernel);

// The class of a value v of |psi|^2 for the normaliser N: trunc(10 v / N).
// Classes above the table's end take its last entry (white); NaN is 0.
inline int colorClass(double v, double normaliser) {
    const double scaled = 10.0 * v / normaliser;
    constexpr int kLast = int(std::tuple_size_v<ColorTable>) - 1;
    if (!(scaled >= 1.0))
        return 0;  // below the first class, or NaN
    if (scaled >= double(kLast))
        return kLast;
    return int(scaled);
}

// Draws the false-colour picture into `image` (black where nothing is set):
// every point (i, j) of the quarter i = W2+1 .. 0, j = B2+1 .. 0
// (W2 = CW div 2, B2 = B div 2, centre (W2, B2), P pixels per length unit)
// whose R^2 exceeds a tenth of maxR gets the class of R^2 Y^2 for the
// normaliser N, and a class > 0 colours (i, j), (CW-i, j), (CW-i, B-j) and
// (i, B-j) in this order. Pixels outside the image are left out. Spread
// over up to `threads` threads with the pixels of the plain loop.
// `meanwhile` runs on the calling thread while the others compute, before
// the first pixel is set (it may blank the image).
void paintColoredQuarter(QImage& image, const WaveKernel& kernel, int CW, int B, double P, double maxR,
                         double normaliser, const ColorTable& colors, unsigned threads,
                         const std::function<void()>& meanwhile = {});

// The colored representation view, window object "Form3": |psi|^2 in the plane of the
// dot-intensity window as ten-percent colour classes, with a colour scale
// along the bottom.
class ColoredView : public ViewForm {
    Q_OBJECT
public:
    explicit ColoredView(QWidget* parent = nullptr);

    void FormCreate();
    void FormPaint();
    // The axes and their labels for P pixels per length unit.
    void Koordinatensystem(double P);

    QFrame* Panel1 = nullptr;
    ColorTable Farbtabelle{};  // filled by FormCreate
    int16_t BildHoehe = 0;     // px, client height less the panel

protected:
    // BildHoehe and the scale follow the client size first.
    void FormResize() override;
    int pictureHeight() const override { return BildHoehe; }
    bool drawsAtDevicePixels() const override { return true; }
    bool redrawForPrint() override { return paintAgain(this, &ColoredView::FormPaint); }
    // A resized picture is blanked and shown at once.
    void showResized() override;

private:
    void buildScale();
};

}  // namespace orbivis
