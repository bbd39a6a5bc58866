#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"

namespace streuwerk {

// Window object "szintillation": the fluorescent screen of the animated experiment seen from the foil: a
// black strip with its axis, circles of equal scattering angle every 20°,
// ticks every 10° and red labels. The animation lights its flashes directly
// in the picture; a redraw wipes them.
class ScintillationScreen : public platform::MdiForm {
    Q_OBJECT
public:
    explicit ScintillationScreen(QWidget* parent = nullptr);

    // Places the strip at the bottom of the free client area, draws it and
    // sets the weak activity.
    void FormCreate();
    // Draws the empty screen at the client size.
    void FormResize() override;

    platform::Canvas Image1;  // draws on the picture the window shows

    static constexpr int kHeight = 88;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace streuwerk
