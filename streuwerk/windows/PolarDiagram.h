#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"
#include "streuwerk/physics/DistributionInWords.h"

#include <optional>

namespace streuwerk {

// The polar diagram, window object "Form1": the hits of the counting simulation as a polar diagram around the
// nucleus: the beam from the left, one blue radial bar per 1° bin of each
// side, the angle scale and a sketch that names the scattering angle.
class PolarDiagram : public platform::MdiForm {
    Q_OBJECT
public:
    explicit PolarDiagram(QWidget* parent = nullptr);

    // Places the window at the left of the free client area and draws.
    void FormCreate();
    // Redraws the whole diagram from the counts and shows it.
    void Formresize();

    platform::Bitmap PolarBitmap;

    // The bars in words, one row per angle.
    QString describePicture() const override;
    QStringList describePictureRows() const override;
    // The hits on each side of the beam, per angle.
    bool hasDataTable() const override;
    platform::DataTable dataTable() const override;

protected:
    void FormResize() override { Formresize(); }
    // The diagram of the present counts, drawn at a print's scale.
    QImage pictureAtScale(double scale) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space redraws the diagram, as a click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Background, discs, scale and sketch: everything below the bars.
    void drawBackground(int width, int height);

    // The background of the last size, drawn once per size: a redraw after
    // a batch starts from a copy of it.
    QImage background_;

    std::optional<PolarPicture> drawn_;  // what the last Formresize drew
};

}  // namespace streuwerk
