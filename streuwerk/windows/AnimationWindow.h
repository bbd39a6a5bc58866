#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"

#include <QRect>

namespace streuwerk {

class Shape;
struct SetupLayout;
class ScintillationScreen;

// The animation window, window object "trickFilmwindow": the experimental
// set-up seen slightly from above: the source at the
// left, the aperture, the foil in the middle and the ring of the
// scintillation screen around it. While the animation runs, particles fly
// as red tracks through the foil onto the screen.
class AnimationWindow : public platform::MdiForm {
    Q_OBJECT
public:
    explicit AnimationWindow(QWidget* parent = nullptr);

    // Places the window over the free client area above the scintillation
    // strip and draws the set-up.
    void FormCreate();
    // Draws the set-up at the client size; a particle in flight is
    // forgotten, its track wiped with the picture.
    void FormResize() override;

    // Step 2 of the timer tick, with flashes on `screen`.
    void animationTick(ScintillationScreen& screen, bool flashesRemain);

    // The set-up, the activity and the particles in words.
    QString describePicture() const override;

    platform::Canvas Image1;  // draws on the picture the window shows
    Shape* Shape1 = nullptr;
    Shape* AlphaStrahler = nullptr;
    Shape* goldfolie = nullptr;
    Shape* Blende1 = nullptr;

private:
    // The set-up without any particle, for the client size and the
    // picture's pen width.
    void drawSetup(const SetupLayout& layout);
    // Pixels the current particle's track and flash may cover.
    QRect trackArea(QSize screenSize) const;
    QRect flashArea() const;

    // The last set-up drawn and the pen width it was drawn with: a redraw
    // at the same size (a new scintillation choice) starts from it.
    QImage setup_;
    int setupPenWidth_ = 0;

    // Since the set-up was last drawn: particles emitted, those that lit a
    // flash, and the scattering angle of the last one.
    int particles_ = 0;
    int reachedScreen_ = 0;
    double flightAngle_ = 0.0;
};

}  // namespace streuwerk
