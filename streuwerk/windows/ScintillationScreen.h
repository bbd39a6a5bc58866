#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"
#include "streuwerk/physics/AnimationInWords.h"

#include <functional>

namespace streuwerk {

struct DemoTickEvents;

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

    // Counts the flash an animation tick lit, and notes when it goes.
    void noteFlash(const DemoTickEvents& events);
    // The "remain" choice of the panel; without it flashes remain.
    std::function<bool()> flashesRemain;

    // The scale, the activity and the flashes so far in words, one row per
    // ring of the scale.
    QString describePicture() const override;
    QStringList describePictureRows() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space wipes the flashes, as a click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenPicture words() const;

    FlashTally flashes_;         // since the screen was last drawn
    bool flashShowing_ = false;  // the flash of the particle in flight
};

}  // namespace streuwerk
