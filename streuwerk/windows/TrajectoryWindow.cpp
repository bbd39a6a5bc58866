/*
 * Draws the trajectory view and keeps track of what it shows. koordinatensystem wipes the
 * persistent surface (picture, drawn through PaintBox1), draws the nucleus, axes, ticks and dotted
 * circle, and saves a copy in Image1 with the source area painted white. fitSurface restores that
 * copy when the size or pixel ratio changes. A single shot is begun by beginShot and advanced by
 * repeated shotTick calls, each drawing a segment and the 7×7 marker held in Image2;
 * drawFamilyPath draws a whole path per call. Alongside the pixels, drawn_ records view, circle,
 * source and paths for the spoken description, and tabulated_ selects what the data table lists.
 * Mouse signals from the source shape and the arrow keys drive dragging and shot requests through
 * ScatteringState.
 */
#include "streuwerk/windows/TrajectoryWindow.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/DataTables.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"
#include "streuwerk/windows/SourceShape.h"

#include <QKeyEvent>
#include <QMdiSubWindow>

namespace streuwerk {

namespace {

using platform::TColor;

// The particle marker, rows top to bottom.
constexpr TColor B = platform::clBlack;
constexpr TColor T = 0x00808000;  // teal
constexpr TColor L = 0x0000FF00;  // lime
// Indexed as [row][column]. The constructor copies it pixel by pixel into Image2, the source that
// drawMarker copies from.
constexpr TColor kMarker[7][7] = {
    {B, B, B, B, B, B, B}, {B, B, T, L, L, B, B}, {B, T, T, L, L, L, B}, {B, T, T, L, T, T, B},
    {B, L, L, L, T, T, B}, {B, B, L, L, T, B, B}, {B, B, B, B, B, B, B},
};

// Position of the angle readout. eraseAngleText redraws the same text at this spot in white.
constexpr int kReadoutX = 32;
constexpr int kReadoutY = 2;

// Strictly inside: points on column 0 or width, or on row 0 or height, count as outside.
bool insideView(int x, int y, int width, int height) { return 0 < x && x < width && 0 < y && y < height; }

}  // namespace

TrajectoryWindow::TrajectoryWindow(QWidget* parent)
    : platform::MdiForm(QStringLiteral("Berechnungwindow"), parent), Image2(7, 7) {
    setCaption(QStringLiteral("Trajectory"));
    setColor(platform::toQRgb(platform::clWhite));
    PaintBox1.setImage(&picture);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            Image2.canvas.setPixel(x, y, kMarker[y][x]);
    // Only the left edge is set here. placeSource sets the top from the impact parameter.
    RadioProbe = new SourceShape(this);
    RadioProbe->move(SourceShape::kLeft, 0);
    connect(RadioProbe, &SourceShape::mousePressed, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers m) { Mausrunter(b, m); });
    connect(RadioProbe, &SourceShape::mouseMoved, this, [this](int y) { Mausbewegen(y); });
    connect(RadioProbe, &SourceShape::mouseReleased, this, [this] { Maushoch(); });
}

void TrajectoryWindow::FormCreate() {
    const ScatteringState& s = scatteringState();
    // The window takes about a quarter of the main client area. For example, a 1000×800 client
    // gives 490×395.
    setBounds(0, 0, s.MainClientWidth / 2 - 10, s.MainClientHeight / 2 - 5);
    fitSurface();
}

// Keeps the surface if it already has size w×h at this scale. Otherwise it replaces the surface
// with a white one and draws the saved Image1 at 0,0, so a resize keeps the last saved drawing and
// loses anything drawn after saveSurface.
void TrajectoryWindow::fitSurface() {
    const int w = clientWidth(), h = clientHeight();
    // The surface has the screen's device pixels.
    const double scale = devicePixelRatioF();
    if (platform::isDeviceImage(picture, QSize(w, h), scale))
        return;
    // A repaint shows the persistent picture.
    picture = platform::deviceImage(QSize(w, h), scale);
    picture.fill(platform::toQRgb(platform::clWhite));
    PaintBox1.setScale(scale);
    if (!Image1.image.isNull())
        PaintBox1.draw(0, 0, Image1.image);
}

void TrajectoryWindow::FormResize() {
    fitSurface();
    update();
}

void TrajectoryWindow::koordinatensystem(int impactPosition, int circlePosition) {
    using namespace platform;
    ScatteringState& s = scatteringState();
    const int w = clientWidth(), h = clientHeight();
    Image1.setSize(w, h, devicePixelRatioF());
    fitSurface();
    if (frame())
        frame()->raise();
    s.NucleusX = int16_t(w / 2);

    Canvas& c = PaintBox1;
    c.pen = Pen{clWhite, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clWhite, BrushStyle::Solid};
    c.rectangle(0, 0, w, h);

    // The view's height spans ViewWidth fm. With h 400 and ViewWidth 1600 that is 0.25 px/fm, and
    // NucleusY is round(800*0.25) = 200, the middle row.
    s.PixelsPerFm = h / s.ViewWidth;
    s.NucleusY = int16_t(Round(s.ViewWidth / 2.0 * s.PixelsPerFm));
    // placeSource needs the new NucleusY and scale, so it must come after them.
    placeSource(impactPosition);

    c.brush.color = clPurple;
    c.pen.color = clWhite;
    c.ellipse(s.NucleusX - 3, s.NucleusY - 3, s.NucleusX + 3, s.NucleusY + 3);

    c.brush.color = clWhite;
    c.pen.style = PenStyle::Solid;
    c.font.name = QStringLiteral("Arial");
    c.font.size = 8;
    c.font.pixelHeight = 0;
    c.font.bold = true;
    c.font.color = clGrayText;
    c.pen.color = clGray;

    // The vertical axis is at x = 30 and the horizontal one at y = h - 30.
    c.moveTo(30, 0);
    c.lineTo(30, h);
    c.moveTo(0, h - 30);
    c.lineTo(w, h - 30);

    // Every labelEvery-th tick is labelled. ViewWidth 1600 gives 2 (every other tick), 800 gives
    // 1, and 6400 gives 8.
    int labelEvery = int(Round(2.0 * s.ViewWidth / 1600.0));
    if (labelEvery < 2)
        labelEvery = 1;
    // Tick spacing is 100 fm from ViewWidth 500 up, 25 fm below 110, and 50 fm in between.
    int spacing = s.ViewWidth >= 500 ? 100 : 50;  // fm between ticks
    if (s.ViewWidth < 110)
        spacing = 25;

    // With ViewWidth 1600, rows is 6 and i runs from -7 to 7. The label is -i*spacing, so rows
    // above the nucleus read positive, the same sign followDrag uses.
    const int rows = int(Round(6.0 * s.ViewWidth / 1600.0));
    for (int i = -rows - 1; i <= rows + 1; ++i) {
        const int y = s.NucleusY + int(Round(i * spacing * s.PixelsPerFm));
        c.moveTo(30, y);
        if (i % labelEvery == 0) {
            c.lineTo(20, y);
            // The product is widened to 64 bits before it is formatted.
            c.textOut(0, y - 5, IntText(-int64_t(i) * spacing));
        } else {
            c.lineTo(25, y);
        }
    }

    const int axisY = h - 30;
    // A picture without height has no scale; its tick count would be infinite.
    const int columns =
        s.PixelsPerFm > 0.0 ? int(Round(w * (s.ViewWidth / 1600.0) / 2.0 / spacing / s.PixelsPerFm)) : -4;
    for (int i = -columns - 3; i <= columns + 3; ++i) {
        const int x = int(Round(spacing * s.PixelsPerFm * i)) + w / 2;
        c.moveTo(x, axisY);
        if (i % labelEvery == 0) {
            c.lineTo(x, axisY + 10);
            c.textOut(x - 5, axisY + 15, IntText(int64_t(i) * spacing));
        } else {
            c.lineTo(x, axisY + 5);
        }
    }

    c.brush.style = BrushStyle::Clear;
    c.pen.mode = PenMode::Mask;
    c.pen.style = PenStyle::Dot;
    c.pen.color = clPurple;
    // The circle radius is taken from the slider position and stored before it is scaled to
    // pixels.
    s.CircleRadius = circlePosition;
    const int r = int(Round(s.PixelsPerFm * s.CircleRadius));
    c.ellipse(w / 2 - r, s.NucleusY - r, w / 2 + r, s.NucleusY + r);

    // The copy is saved before the pen width is changed for paths, so it holds just the empty
    // view.
    saveSurface();
    c.pen.width = s.PenWidth;
    update();

    // A shot in flight goes on drawing on the new view.
    drawn_.viewDrawn = true;
    drawn_.viewHeightFm = s.ViewWidth;
    drawn_.circleRadiusFm = s.CircleRadius;
    // The view was wiped, so recorded paths no longer match the picture.
    drawn_.lastShot.reset();
    drawn_.family.clear();
    // Its table keeps the whole path.
    tabulated_ = drawn_.inFlight ? TabulatedPaths::SingleShot : TabulatedPaths::None;
    announcePictureChanged();
}

// The top is NucleusY - round(impact*PixelsPerFm + kHeight/2), which puts the shape's vertical
// centre on the impact row. For example, NucleusY 200, impact 50 fm and 0.25 px/fm give 200 -
// round(12.5+4.5) = 183.
void TrajectoryWindow::placeSource(int impactPosition) {
    const ScatteringState& s = scatteringState();
    const int top = s.NucleusY - int(platform::Round(impactPosition * s.PixelsPerFm + SourceShape::kHeight / 2.0));
    RadioProbe->move(SourceShape::kLeft, top);
    RadioProbe->show();
    RadioProbe->update();
    drawn_.sourceImpactFm = impactPosition;
    // Moved by anything but a key, the source is grabbed afresh by the next.
    keyDrag_.continues = false;
    announcePictureChanged();
}

// Erases the circle at the stored radius, then draws the new one. Which erase is used depends on
// the pen colour left by the last drawing: yellow after an earlier changeCircle.
void TrajectoryWindow::changeCircle(int radiusPosition) {
    using namespace platform;
    ScatteringState& s = scatteringState();
    Canvas& c = PaintBox1;
    const int w = clientWidth();
    int r = int(Round(s.PixelsPerFm * s.CircleRadius));
    // A yellow XOR circle is undone by drawing it again; any other is
    // painted over in white with the same dots.
    c.pen.mode = PenMode::Xor;
    if (c.pen.color != clYellow) {
        c.brush.style = BrushStyle::Clear;
        c.pen.color = clWhite;
        c.pen.mode = PenMode::Copy;
    }
    // Width 1 matches the width the pen still had when koordinatensystem drew its circle, so the
    // erase covers the same pixels.
    c.pen.width = 1;
    c.ellipse(w / 2 - r, s.NucleusY - r, w / 2 + r, s.NucleusY + r);

    s.CircleRadius = radiusPosition;
    r = int(Round(s.PixelsPerFm * s.CircleRadius));
    c.brush.style = BrushStyle::Clear;
    c.pen.mode = PenMode::Xor;
    c.pen.style = PenStyle::Dot;
    c.pen.color = clYellow;
    c.ellipse(w / 2 - r, s.NucleusY - r, w / 2 + r, s.NucleusY + r);
    // Copy mode is restored because shotTick and drawFamilyPath set the pen's style, width and
    // colour but not its mode.
    c.pen.mode = PenMode::Copy;
    update();
    drawn_.circleRadiusFm = s.CircleRadius;
    announcePictureChanged();
}

// Every drawMarker call of the coming shot copies with this mode. The watch and the trace start
// from the state BitBtn3Click left, and the first record is taken before any step.
void TrajectoryWindow::beginShot() {
    surfaceCopyMode_ = platform::CopyMode::Invert;
    ScatteringState& s = scatteringState();
    shotWatch_.start(s);
    shotTrace_.start(s);
    tabulated_ = TabulatedPaths::SingleShot;
    drawn_.inFlight = shotWatch_.record(s);
    drawn_.flightDistanceFm = shotWatch_.distanceFm();
    drawn_.flightReadoutDegrees = TrajectoryIntegrator(s).runningAngleDegrees();
    announcePictureChanged();
}

void TrajectoryWindow::drawMarker() {
    const ScatteringState& s = scatteringState();
    const PixelRect& to = s.MarkerRect;
    const PixelRect& from = s.MarkerSourceRect;
    // Copies the marker rectangle of Image2 onto the surface at MarkerRect, with the copy mode set
    // by beginShot.
    PaintBox1.copyRect(QRect(to.left, to.top, to.right - to.left, to.bottom - to.top), Image2.image,
                       QRect(from.left, from.top, from.right - from.left, from.bottom - from.top), surfaceCopyMode_);
}

// Runs StepsPerTick integration steps per call. A line is drawn to the new point only if that
// point lies inside the view. drawMarker at the old rectangle comes first, then again at the new
// one when it is inside. Returns true once the integrator has finished.
bool TrajectoryWindow::shotTick() {
    using namespace platform;
    ScatteringState& s = scatteringState();
    TrajectoryIntegrator integrator(s);
    Canvas& c = PaintBox1;
    const int w = clientWidth(), h = clientHeight();

    c.moveTo(s.LastScreenX, s.LastScreenY);
    c.pen.style = PenStyle::Solid;
    c.pen.width = s.PenWidth;
    c.pen.color = s.PenColor;
    if (s.MarkerShown)
        drawMarker();
    for (int i = 0; i < s.StepsPerTick; ++i) {
        integrator.step();
        shotWatch_.noteStep(s);
        shotTrace_.noteStep(s);
    }
    const QPoint at = integrator.screenPosition();
    s.LastScreenX = int16_t(at.x());
    s.LastScreenY = int16_t(at.y());
    s.MarkerShown = false;
    if (insideView(s.LastScreenX, s.LastScreenY, w, h)) {
        c.lineTo(s.LastScreenX, s.LastScreenY);
        // The rectangle spans from LastScreenX-2 to LastScreenX+4 and the same offsets in y.
        s.MarkerRect = PixelRect{int16_t(s.LastScreenX - 2), int16_t(s.LastScreenY - 2), int16_t(s.LastScreenX + 4),
                                 int16_t(s.LastScreenY + 4)};
        drawMarker();
        s.MarkerShown = true;
    }
    eraseAngleText();
    showAngleText(integrator.runningAngleText());

    const bool ended = integrator.finished();
    if (ended) {
        s.TrajectoryRunning = false;
        eraseAngleText();
        showAngleText(integrator.formulaAngleText());
        // Saving at the end keeps the finished path in the copy that a resize restores.
        saveSurface();
    }
    update();

    // When the shot ends, its record moves from inFlight to lastShot, with the final readout
    // angle.
    if (ended) {
        shotTrace_.finish();
        drawn_.lastShot = shotWatch_.record(s);
        drawn_.lastShotReadoutDegrees = integrator.runningAngleDegrees();
        drawn_.inFlight.reset();
    } else {
        drawn_.inFlight = shotWatch_.record(s);
        drawn_.flightDistanceFm = shotWatch_.distanceFm();
        drawn_.flightReadoutDegrees = integrator.runningAngleDegrees();
    }
    announcePictureChanged();
    return ended;
}

// The earlier family records are dropped; drawFamilyPath appends one record per path.
void TrajectoryWindow::beginFamily() {
    drawn_.family.clear();
    tabulated_ = TabulatedPaths::Family;
    announcePictureChanged();
}

// Runs one path to the end in a single call. The do-while takes at least one step, even if the
// integrator starts finished.
void TrajectoryWindow::drawFamilyPath() {
    using namespace platform;
    ScatteringState& s = scatteringState();
    TrajectoryIntegrator integrator(s);
    Canvas& c = PaintBox1;
    const int w = clientWidth(), h = clientHeight();
    PathWatch watch;
    watch.start(s);
    do {
        const QPoint from(s.LastScreenX, s.LastScreenY);
        const bool fromInside = insideView(from.x(), from.y(), w, h);
        if (fromInside)
            c.moveTo(from.x(), from.y());
        c.pen.style = PenStyle::Solid;
        c.pen.color = s.PenColor;
        c.pen.width = s.PenWidth;
        integrator.step();
        watch.noteStep(s);
        const QPoint at = integrator.screenPosition();
        s.LastScreenX = int16_t(at.x());
        s.LastScreenY = int16_t(at.y());
        if (insideView(s.LastScreenX, s.LastScreenY, w, h)) {
            // A path that comes into the view starts at its own last point
            // (the canvas clips it), not where the pen stopped last: that is
            // the end of the path before, and the line from there would
            // belong to no path.
            if (!fromInside)
                c.moveTo(from.x(), from.y());
            c.lineTo(s.LastScreenX, s.LastScreenY);
        }
    } while (!integrator.finished());
    update();
    drawn_.family.push_back(watch.record(s));
    announcePictureChanged();
}

// Redraws the stored AngleText in white at the readout spot. This erases only if AngleText is the
// text last drawn there, which showAngleText ensures by storing every text it draws.
void TrajectoryWindow::eraseAngleText() {
    ScatteringState& s = scatteringState();
    PaintBox1.font.color = platform::clWhite;
    PaintBox1.textOut(kReadoutX, kReadoutY, s.AngleText);
    PaintBox1.font.color = platform::clBlack;
}

void TrajectoryWindow::showAngleText(const QString& text) {
    ScatteringState& s = scatteringState();
    s.AngleText = text;
    PaintBox1.font.color = platform::clBlack;
    PaintBox1.textOut(kReadoutX, kReadoutY, s.AngleText);
    update();
}

// The canvas is given the picture's pixel ratio, so the rectangle uses the same logical
// coordinates as the source shape's geometry. That area is painted white one pixel beyond its
// right and bottom edges.
void TrajectoryWindow::saveSurface() {
    using namespace platform;
    Image1.image = picture.copy();
    Canvas& c = Image1.canvas;
    c.setScale(picture.devicePixelRatio());
    c.pen = Pen{clWhite, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clWhite, BrushStyle::Solid};
    const QRect shape = RadioProbe->geometry();
    c.rectangle(shape.left(), shape.top(), shape.left() + shape.width() + 1, shape.top() + shape.height() + 1);
}

// Only unmodified presses count. Exactly the left button starts a drag at the shape's top row.
// Exactly the right button sets ShotRequested, which the panel serves in startRequestedShot. Both
// buttons together do nothing.
void TrajectoryWindow::Mausrunter(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    ScatteringState& s = scatteringState();
    if (modifiers != Qt::NoModifier)
        return;
    if (buttons == Qt::LeftButton) {
        s.Dragging = true;
        s.DragY = int16_t(RadioProbe->y());
        RadioProbe->setCursor(Qt::DragMoveCursor);
    } else if (buttons == Qt::RightButton) {
        s.ShotRequested = true;
    }
}

// DragY is the pointer row in window coordinates: the shape's top plus the pointer's y within the
// shape.
void TrajectoryWindow::Mausbewegen(int yInShape) {
    ScatteringState& s = scatteringState();
    if (s.Dragging)
        s.DragY = int16_t(RadioProbe->y() + yInShape);
}

void TrajectoryWindow::Maushoch() {
    scatteringState().Dragging = false;
    RadioProbe->unsetCursor();
}

QString TrajectoryWindow::describePicture() const { return describeTrajectoryPicture(drawn_); }

QStringList TrajectoryWindow::describePictureRows() const { return trajectoryPictureRows(drawn_); }

// A single shot has a table once its trace holds points; a family has one once a path is recorded.
bool TrajectoryWindow::hasDataTable() const {
    switch (tabulated_) {
        case TabulatedPaths::SingleShot: return !shotTrace_.points().empty();
        case TabulatedPaths::Family: return !drawn_.family.empty();
        case TabulatedPaths::None: break;
    }
    return false;
}

platform::DataTable TrajectoryWindow::dataTable() const {
    switch (tabulated_) {
        case TabulatedPaths::SingleShot: return singleShotTable(shotTrace_);
        case TabulatedPaths::Family: return familyTable(drawn_.family);
        case TabulatedPaths::None: break;
    }
    return platform::DataTable();
}

// Arrow keys are taken only while the source is visible. Other keys, and any key with a modifier,
// go to the base form.
void TrajectoryWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad's arrows count as arrows; any other modifier is no drag,
    // as with the mouse.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !RadioProbe->isVisibleTo(this)) {
        platform::MdiForm::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Up: dragSourceByKey(-kSourceKeyStep); break;
        case Qt::Key_Down: dragSourceByKey(kSourceKeyStep); break;
        case Qt::Key_PageUp: dragSourceByKey(-kSourcePageStep); break;
        case Qt::Key_PageDown: dragSourceByKey(kSourcePageStep); break;
        case Qt::Key_Space:
            // Held down it fires once, not a shot per repeat.
            if (!event->isAutoRepeat())
                Mausrunter(Qt::RightButton, Qt::NoModifier);
            break;
        default: platform::MdiForm::keyPressEvent(event); return;
    }
    event->accept();
}

// Imitates a mouse drag: a press, a move to the new pointer row, the followDrag callback to set
// the slider, and a release. For example, with NucleusY 200, 0.25 px/fm, impact 100 fm and a
// one-pixel step down, markedRow is 175 and pointerY is 176. The slider then gets -round(-24/0.25)
// = 96 fm.
void TrajectoryWindow::dragSourceByKey(int pixels) {
    const ScatteringState& s = scatteringState();
    // A mouse drag in progress keeps the source.
    if (s.Dragging || !followDrag || s.PixelsPerFm <= 0.0)
        return;
    // The drag grabs the source at the row of the impact parameter it
    // marks; the next key goes on from where this one left the pointer, so
    // that steps smaller than a whole fm add up.
    const int top = RadioProbe->y();
    const int markedRow = s.NucleusY - int(platform::Round(drawn_.sourceImpactFm * s.PixelsPerFm));
    const int grabbedAt = keyDrag_.continues && keyDrag_.sourceTop == top ? keyDrag_.pointerY : markedRow;
    const int pointerY = grabbedAt + pixels;
    Mausrunter(Qt::LeftButton, Qt::NoModifier);
    Mausbewegen(pointerY - top);
    followDrag();
    Maushoch();
    // At the end of the range the source stays while the pointer would run
    // on; the next key grabs it afresh.
    const int followed = -int(platform::Round((pointerY - s.NucleusY) / s.PixelsPerFm));
    // The drag continues only if the slider took the value the pointer implied. A clipped value at
    // the end of the range differs from it, so the next key grabs the source afresh.
    keyDrag_ = KeyDrag{followed == drawn_.sourceImpactFm, RadioProbe->y(), pointerY};
}

}  // namespace streuwerk
