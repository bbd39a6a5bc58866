#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"
#include "streuwerk/physics/DistributionInWords.h"

#include <optional>

namespace platform {
class Label;
}

namespace streuwerk {

// The graph window, window object "Graph": the angular distribution on a logarithmic scale: bars of the two-sided
// counts, the 1/sin⁴(θ/2) curve and the historical reference points.
class AngularGraph : public platform::MdiForm {
    Q_OBJECT
public:
    explicit AngularGraph(QWidget* parent = nullptr);

    // Places the window at the right edge of the free client area and draws.
    void FormCreate();
    // Redraws the whole graph from the counts and shows it.
    void Zeichne();

    // The bars, the curve and the reference points in words, one row per
    // angle.
    QString describePicture() const override;
    QStringList describePictureRows() const override;
    // The hits per angle, the curve as drawn and the memories' hits.
    bool hasDataTable() const override;
    platform::DataTable dataTable() const override;

    platform::Bitmap GraphBitmap;
    platform::Bitmap Image1;  // the red formula ~ 1/sin⁴(ϑ/2), 105 x 60
    platform::Label* Label1 = nullptr;
    int16_t PixelsPerDegree = 1;

    static constexpr int kFormulaWidth = 105;
    static constexpr int kFormulaHeight = 60;

protected:
    void FormResize() override;
    // The graph of the present counts, drawn at a print's scale.
    QImage pictureAtScale(double scale) override;

private:
    void drawFormulaPicture();

    std::optional<GraphPicture> drawn_;  // what the last Zeichne drew
};

}  // namespace streuwerk
