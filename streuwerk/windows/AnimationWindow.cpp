/*
 * Draws the experiment set-up into a picture and runs the set-up's share of each animation tick.
 * FormResize lays out the four shapes with SetupLayout and stores the centre and screen radius in
 * ScatteringState for the tick code. It then either reuses the cached set-up image or redraws it
 * with drawSetup. animationTick lets DemoAnimation move the particle on both canvases, and it
 * repaints only the rectangles the track and flash covered before and after the step. It also
 * counts the particles and flashes that describePicture puts into words.
 */
#include "streuwerk/windows/AnimationWindow.h"

#include "streuwerk/physics/AnimationInWords.h"
#include "streuwerk/physics/DemoShot.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/SetupLayout.h"
#include "streuwerk/windows/DemoAnimation.h"
#include "streuwerk/windows/ScintillationScreen.h"
#include "streuwerk/windows/Shape.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace streuwerk {

namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Pen;
using platform::PenMode;
using platform::PenStyle;

}  // namespace

AnimationWindow::AnimationWindow(QWidget* parent) : platform::MdiForm(QStringLiteral("trickFilmwindow"), parent) {
    setCaption(QStringLiteral("Setup of Experiment: Demonstrativ Scattering"));
    setColor(platform::toQRgb(platform::clBlack));
    Image1.setImage(&picture);
    // The invisible screen shape lies below the others, so that source,
    // aperture and foil keep their own hints.
    Shape1 = new Shape(Shape::Kind::Ellipse, Pen{platform::clBlack, 1, PenStyle::Clear, PenMode::Copy},
                       Brush{platform::clWhite, BrushStyle::Clear}, QStringLiteral("Shape1"),
                       QStringLiteral("Szintialltionsschirm"), this);
    AlphaStrahler = new Shape(Shape::Kind::Rectangle, Pen{platform::clRed}, Brush{platform::clRed},
                              QStringLiteral("AlphaStrahler"), QStringLiteral("Alpha-Teilchenstrahler"), this);
    goldfolie = new Shape(Shape::Kind::Rectangle, Pen{platform::clYellow}, Brush{platform::clYellow},
                          QStringLiteral("goldfolie"), QStringLiteral("Goldfolie"), this);
    Blende1 = new Shape(Shape::Kind::Ellipse, Pen{platform::clSilver, 8, PenStyle::Solid, PenMode::Copy},
                        Brush{platform::clWhite, BrushStyle::Clear}, QStringLiteral("Blende1"),
                        QStringLiteral("Blende"), this);
}

void AnimationWindow::FormCreate() {
    ScatteringState& s = scatteringState();
    // Sized from the main client area kept in the state; the 95 pixels below are left uncovered by
    // this window.
    setBounds(0, 0, s.MainClientWidth - 5, s.MainClientHeight - 95);
    s.AnimationRunning = false;
    setColor(platform::toQRgb(platform::clBlack));
    if (QMdiSubWindow* window = frame()) {
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinMaxButtonsHint);
        window->show();
        window->raise();
    }
    FormResize();
}

void AnimationWindow::FormResize() {
    using namespace platform;
    ScatteringState& s = scatteringState();
    const int w = clientWidth(), h = clientHeight();
    // With FlightTicks at zero, animationTick computes no track areas, so nothing of the dropped
    // flight is repainted from old coordinates.
    s.FlightTicks = 0;
    const SetupLayout layout(w, h);
    // The tick code reads centre and radius from the state, so these must be stored before any
    // tick after a resize.
    s.SetupCenterX = int16_t(layout.centerX);
    s.SetupCenterY = int16_t(layout.centerY);
    s.ScreenRadius = int16_t(layout.screenRadius);
    AlphaStrahler->setGeometry(layout.sourceShape());
    goldfolie->setGeometry(layout.foilShape());
    Blende1->setGeometry(layout.apertureShape());
    Shape1->setGeometry(layout.screenShape());

    // The cache is used only if it matches the client size at the current device ratio and was
    // drawn with the same pen width; any mismatch redraws from scratch.
    if (isDeviceImage(setup_, QSize(w, h), devicePixelRatioF()) && setupPenWidth_ == Image1.pen.width) {
        picture = setup_;
        // These reset the canvas to what drawSetup leaves behind: a red solid copy pen, a black
        // solid brush and a red default font, so ticks draw the same either way.
        Image1.pen = Pen{clRed, Image1.pen.width, PenStyle::Solid, PenMode::Copy};
        Image1.brush = Brush{clBlack, BrushStyle::Solid};
        Image1.font = Font{};
        Image1.font.color = clRed;
    } else {
        drawSetup(layout);
    }
    AlphaStrahler->update();
    goldfolie->update();
    update();
    // The counters belong to the picture, so a fresh set-up starts them at zero.
    particles_ = 0;
    reachedScreen_ = 0;
    announcePictureChanged();
}

void AnimationWindow::drawSetup(const SetupLayout& layout) {
    using namespace platform;
    const int w = layout.width, h = layout.height;
    // The screen's device pixels: set-up, tracks and labels at their grain.
    const double deviceScale = devicePixelRatioF();
    // A new device image is made only when size or device ratio changed; otherwise the old one is
    // painted over.
    if (!isDeviceImage(picture, QSize(w, h), deviceScale))
        picture = deviceImage(QSize(w, h), deviceScale);
    Canvas& c = Image1;
    c.setScale(deviceScale);
    c.pen = Pen{clBlack, c.pen.width, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clBlack, BrushStyle::Solid};
    // The black fill wipes any tracks left from earlier flights.
    c.rectangle(0, 0, w, h);

    c.brush.style = BrushStyle::Clear;
    c.pen.color = clSilver;
    const int cx = layout.centerX, cy = layout.centerY, r = layout.screenRadius;
    // The ring seen in perspective: 21 flat ellipses one pixel apart.
    for (int i = -10; i <= 10; ++i)
        c.ellipse(cx - r, cy - r / 2 + i, cx + r, cy + r / 2 + i);

    // The opening for the beam cuts the ring's left part away.
    c.pen.color = clBlack;
    c.brush = Brush{clBlack, BrushStyle::Solid};
    // Example: with cx = 300 and r = 100, the ring's left edge is at x = 200 and the black block
    // spans x = 170 to 215. This hides the ring's leftmost 15 pixels over the ring's full height
    // plus 20 pixels each side.
    c.rectangle(cx - r - 30, cy - r - 20, cx - r + 15, cy + r + 20);

    c.pen.color = clRed;
    c.font = Font{};
    c.font.color = clRed;
    c.textOut(cx + r + 3, cy, QStringLiteral("- 0°"));
    // The 90° and -90° ticks sit 11 to 16 pixels outside the ellipse's half-height r/2, where the
    // flat ring has its top and bottom.
    c.moveTo(cx, cy - r / 2 - 11);
    c.lineTo(cx, cy - r / 2 - 16);
    c.textOut(cx - 10, cy - r / 2 - 30, QStringLiteral("90°"));
    c.moveTo(cx, cy + r / 2 + 11);
    c.lineTo(cx, cy + r / 2 + 16);
    c.textOut(cx - 10, cy + r / 2 + 26, QStringLiteral("-90°"));
    c.textOut(w - 60, h - 15, QStringLiteral("Vakuum"));
    // The finished set-up and its pen width become the cache that FormResize compares against.
    setup_ = picture;
    setupPenWidth_ = c.pen.width;
}

// Covers the centre, the track's end and the fixed columns 21 to 38 around cy ± 6, widened by the
// pen width (at least 2). Example: with cx = 300, cy = 200, end (400, 120) and pen 1, the box is
// 21..400 by 120..206, and with a margin of 2 it grows to 19..402 by 118..208.
QRect AnimationWindow::trackArea(QSize screenSize) const {
    const ScatteringState& s = scatteringState();
    const QPoint end =
        demoTrackEnd(s.SetupCenterX, s.SetupCenterY, s.DemoAngle, s.TrackLength, s.FlashY, screenSize.height());
    const int cx = s.SetupCenterX, cy = s.SetupCenterY;
    const int left = std::min({21, cx, end.x()}), right = std::max({38, cx, end.x()});
    const int top = std::min({cy - 6, end.y()}), bottom = std::max({cy + 6, end.y()});
    const int margin = std::max<int>(2, s.PenWidth);
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
}

// The flash is a 2 × 2 dot on the scintillation screen at the stored flash position.
QRect AnimationWindow::flashArea() const {
    const ScatteringState& s = scatteringState();
    return QRect(s.FlashX, s.FlashY, 2, 2);
}

void AnimationWindow::animationTick(ScintillationScreen& screen, bool flashesRemain) {
    ScatteringState& s = scatteringState();
    const QSize screenSize(screen.clientWidth(), screen.clientHeight());
    QRect changedSetup, changedScreen;
    // Areas are taken before and after the step and then joined, so the old track position is
    // erased on screen as well as the new one drawn; with no flight, nothing is repainted.
    if (s.FlightTicks != 0) {
        changedSetup = trackArea(screenSize);
        changedScreen = flashArea();
    }
    const DemoTickEvents events = DemoAnimation(s, Image1, screen.Image1).tick(screenSize, flashesRemain);
    if (s.FlightTicks != 0) {
        changedSetup |= trackArea(screenSize);
        changedScreen |= flashArea();
    }
    if (!changedSetup.isEmpty())
        update(changedSetup);
    if (!changedScreen.isEmpty())
        screen.update(changedScreen);

    if (events.emitted) {
        ++particles_;
        flightAngle_ = events.angleDegrees;
        if (events.flashLit)
            ++reachedScreen_;
    }
    screen.noteFlash(events);
    // Descriptions are refreshed only when a particle starts or its flight ends, not on every
    // tick.
    if (events.emitted || events.ended)
        announcePictureChanged();
}

QString AnimationWindow::describePicture() const {
    const ScatteringState& s = scatteringState();
    SetupPicture words;
    words.activityLevel = s.ActivityLevel;
    words.running = s.AnimationRunning;
    words.particles = particles_;
    words.reachedScreen = reachedScreen_;
    words.inFlight = s.FlightTicks != 0;
    words.flightAngleDegrees = flightAngle_;
    words.flightUpward = s.DemoAngle < 0.0;  // by then the track's slope; y grows downwards
    // A track drawn at full screen radius is the one that reaches the ring.
    words.flightReachesScreen = s.TrackLength == s.ScreenRadius;
    return describeSetupPicture(words);
}

}  // namespace streuwerk
