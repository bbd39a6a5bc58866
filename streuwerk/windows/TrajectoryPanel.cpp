/*
 * Builds the trajectory tool panel and runs its handlers. The constructor pairs read-only readouts
 * with sliders for impact parameter, energy, circle radius and charge, adds the shot, family,
 * erase and zoom buttons, and connects each to its handler. Handlers update their readout, write
 * ScatteringState and call the trajectory window, which they reach through the trajectoryWindow
 * callback; when no window is returned, most do no more than the readout or the state. A single
 * shot is started by BitBtn3Click and then stepped by advanceShot until shotTick reports its end.
 * Zoom halves or doubles ViewWidth, rescales the impact range and redraws the view.
 */
#include "streuwerk/windows/TrajectoryPanel.h"

#include "platform/Appearance.h"
#include "platform/Edit.h"
#include "platform/Hints.h"
#include "platform/ScreenReader.h"
#include "platform/ScrollBar.h"
#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"
#include "streuwerk/windows/Glyphs.h"
#include "streuwerk/windows/TrajectoryWindow.h"

#include <QGroupBox>
#include <QPushButton>

namespace streuwerk {

namespace {

// The edit is read-only, so its text changes only through assignText in the handlers.
platform::Edit* readOut(QWidget* parent, const QString& name, const QString& text) {
    auto* edit = new platform::Edit(parent, name);
    edit->setReadOnly(true);
    edit->assignText(text);
    return edit;
}

// The range is assigned before the position, so the start position lies in the final range. For
// example, ScrollBar1 gets -400..400 and then 200.
platform::ScrollBar* slider(QWidget* parent, const QString& name, int minimum, int maximum, int largeChange,
                            int position) {
    auto* bar = new platform::ScrollBar(Qt::Horizontal, parent, name);
    bar->assignRange(minimum, maximum);
    bar->setLargeChange(largeChange);
    bar->setPosition(position);
    return bar;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* result = new QPushButton(caption, parent);
    // Every panel button uses 24 by 24 icons. The erase button has a caption instead of an icon.
    result->setIconSize(QSize(24, 24));
    result->setObjectName(name);
    // Tab reaches it and Space presses it; a click leaves the focus where it
    // was (on the picture, whose arrow keys move the source).
    result->setFocusPolicy(Qt::TabFocus);
    return result;
}

// Hint texts of the controls that show them once a shot has completed.
const QString kImpactHint = QStringLiteral("Stoßparameter des Alpha-Teilchens einstellen");
const QString kEnergyHint = QStringLiteral("Energie des Alpha-Teilchens einstellen");
const QString kCircleHint = QStringLiteral("Kreisradius einstellen");
const QString kChargeHint = QStringLiteral("Ladungszahl des Streukerns einstellen");
const QString kFamilyHint = QStringLiteral("Enegie wie eingestellt, Stoßparameter wird automatisch variiert");
const QString kEraseHint = QStringLiteral("Alle Trajektorien löschen");

}  // namespace

TrajectoryPanel::TrajectoryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SpeedPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(kHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("Alpha Particle"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    platform::place(GroupBox1, 4, 2, 336, 75);
    Edit1 = readOut(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("Impact param.: 200 fm"));
    platform::place(Edit1, 8, 18, 150, 22);
    // The impact parameter is in fm. applyZoom later replaces this range with plus or minus a
    // quarter of ViewWidth.
    ScrollBar1 = slider(GroupBox1, QStringLiteral("ScrollBar1"), -400, 400, 20, 200);
    platform::place(ScrollBar1, 164, 21, 164, 16);
    Edit2 = readOut(GroupBox1, QStringLiteral("Edit2"), QStringLiteral("Energy: 4.0 MeV"));
    platform::place(Edit2, 8, 46, 150, 22);
    // The energy slider counts tenths of MeV: 10..70 is 1.0 to 7.0 MeV, and 40 is the 4.0 MeV
    // shown in Edit2. Handlers divide the position by 10.
    ScrollBar2 = slider(GroupBox1, QStringLiteral("ScrollBar2"), 10, 70, 10, 40);
    platform::place(ScrollBar2, 164, 49, 164, 16);

    Edit3 = readOut(this, QStringLiteral("Edit3"), QStringLiteral("Radius of Circle:200 fm"));
    platform::place(Edit3, 348, 20, 164, 22);
    // The circle radius is in fm, 0..400, starting at the 200 fm shown in Edit3.
    ScrollBar3 = slider(this, QStringLiteral("ScrollBar3"), 0, 400, 40, 200);
    platform::place(ScrollBar3, 348, 51, 164, 16);

    GroupBox3 = new QGroupBox(QStringLiteral("Scattering Nucleus"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    platform::place(GroupBox3, 520, 2, 172, 75);
    Edit8 = readOut(GroupBox3, QStringLiteral("Edit8"), QStringLiteral("Charge Number:79"));
    platform::place(Edit8, 8, 18, 156, 22);
    // The charge runs from 40 to 99 and starts at 79, matching Edit8.
    ScrollBar9 = slider(GroupBox3, QStringLiteral("ScrollBar9"), 40, 99, 20, 79);
    platform::place(ScrollBar9, 8, 49, 156, 16);

    BitBtn3 = button(this, QStringLiteral("BitBtn3"), QString());
    BitBtn3->setIcon(Glyphs::singleShot());
    platform::place(BitBtn3, 700, 8, 44, 32);
    BitBtn4 = button(this, QStringLiteral("BitBtn4"), QString());
    BitBtn4->setIcon(Glyphs::family());
    platform::place(BitBtn4, 748, 8, 44, 32);
    BitBtn5 = button(this, QStringLiteral("BitBtn5"), QStringLiteral("erase"));
    platform::place(BitBtn5, 796, 8, 64, 32);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QString());
    BitBtn1->setIcon(Glyphs::zoomIn());
    platform::place(BitBtn1, 700, 44, 44, 30);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QString());
    BitBtn2->setIcon(Glyphs::zoomOut());
    platform::place(BitBtn2, 748, 44, 44, 30);

    // Hints are stored from the start and shown only when switched on.
    platform::setHint(ScrollBar1, kImpactHint);
    platform::setHint(ScrollBar2, kEnergyHint);
    platform::setHint(ScrollBar3, kCircleHint);
    platform::setHint(ScrollBar9, kChargeHint);
    platform::setHint(BitBtn4, kFamilyHint);
    platform::setHint(BitBtn5, kEraseHint);

    // Each changed signal runs its handler. Code that moves a slider itself (applyZoom,
    // followDrag, the family loop) also calls ScrollBar1Change directly.
    connect(ScrollBar1, &platform::ScrollBar::changed, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &platform::ScrollBar::changed, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &platform::ScrollBar::changed, this, [this] { ScrollBar3Change(); });
    connect(ScrollBar9, &platform::ScrollBar::changed, this, [this] { ScrollBar9Change(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    nameForScreenReaders();
}

void TrajectoryPanel::nameForScreenReaders() {
    using platform::nameForScreenReader;
    nameForScreenReader(Edit1, QStringLiteral("Impact parameter in fm"));
    nameForScreenReader(ScrollBar1, QStringLiteral("Impact parameter"), QStringLiteral("-400 to 400 fm"));
    nameForScreenReader(Edit2, QStringLiteral("Energy of the alpha particle in MeV"));
    // The slider counts tenths, so the spoken range is 1 to 7 MeV, not 10 to 70.
    nameForScreenReader(ScrollBar2, QStringLiteral("Energy of the alpha particle"), QStringLiteral("1 to 7 MeV"));
    nameForScreenReader(Edit3, QStringLiteral("Radius of the circle in fm"));
    nameForScreenReader(ScrollBar3, QStringLiteral("Radius of the circle"), QStringLiteral("0 to 400 fm"));
    nameForScreenReader(Edit8, QStringLiteral("Charge number of the nucleus"));
    nameForScreenReader(ScrollBar9, QStringLiteral("Charge number of the nucleus"), QStringLiteral("40 to 99"));
    nameForScreenReader(BitBtn3, QStringLiteral("Single trajectory"),
                        QStringLiteral("one alpha particle with the impact parameter set"));
    nameForScreenReader(BitBtn4, QStringLiteral("Family of trajectories"),
                        QStringLiteral("the energy set, impact parameters varied"));
    platform::describeForScreenReader(BitBtn5, QStringLiteral("erases all trajectories"));
    nameForScreenReader(BitBtn1, QStringLiteral("Zoom in"), QStringLiteral("a narrower view of the nucleus"));
    nameForScreenReader(BitBtn2, QStringLiteral("Zoom out"), QStringLiteral("a wider view of the nucleus"));
}

// The text goes through the showStatus callback. With no callback set, it is dropped.
void TrajectoryPanel::status(const QString& text, platform::TColor color) {
    if (showStatus)
        showStatus(text, color);
}

// The list holds the four sliders, the family button and erase. Each tooltip is set from the
// control's stored hint shortened by shortHint, or cleared; the stored hint itself stays.
void TrajectoryPanel::setHintsShown(bool shown) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar9, BitBtn4, BitBtn5})
        control->setToolTip(shown ? platform::shortHint(platform::hintOf(control)) : QString());
}

// In trajectory mode a resize of the panel redraws the coordinate system. That fills the view with
// white, so any trajectories drawn so far are wiped.
void TrajectoryPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    koordinatensystem();
}

// Runs only if the trajectoryModeChecked callback exists, returns true, and a window is available.
// The current impact and radius positions are passed, so the new view keeps the source and the
// circle where the sliders put them.
void TrajectoryPanel::koordinatensystem() {
    if (!trajectoryModeChecked || !trajectoryModeChecked())
        return;
    if (TrajectoryWindow* view = window())
        view->koordinatensystem(ScrollBar1->position(), ScrollBar3->position());
}

// placeSource also forgets any key drag in the window, so after a slider move the next arrow key
// grabs the source afresh.
void TrajectoryPanel::ScrollBar1Change() {
    Edit1->assignText(QStringLiteral("Impact param.:") + platform::IntText(ScrollBar1->position()) +
                      QStringLiteral(" fm"));
    if (TrajectoryWindow* view = window())
        view->placeSource(ScrollBar1->position());
}

// Position 45 is shown as 4.5 MeV. The energy is not stored here; the shot handlers read it from
// the slider when a shot starts.
void TrajectoryPanel::ScrollBar2Change() {
    Edit2->assignText(QStringLiteral("Energy:") + platform::FixedText(ScrollBar2->position() / 10.0, 2, 1) +
                      QStringLiteral(" MeV"));
}

// With a window, changeCircle erases the old circle, stores the new radius and draws it. Without
// one, only the radius is stored in the state.
void TrajectoryPanel::ScrollBar3Change() {
    if (TrajectoryWindow* view = window())
        view->changeCircle(ScrollBar3->position());
    else
        scatteringState().CircleRadius = ScrollBar3->position();
    Edit3->assignText(QStringLiteral("Radius of Circle:") + platform::IntText(ScrollBar3->position()) +
                      QStringLiteral(" fm"));
}

// The charge is stored as int16_t, which holds the range 40..99. Nothing is redrawn.
void TrajectoryPanel::ScrollBar9Change() {
    scatteringState().TrajectoryCharge = int16_t(ScrollBar9->position());
    Edit8->assignText(QStringLiteral("Charge Number:") + platform::IntText(ScrollBar9->position()));
}

// Starts one animated shot. The path itself is drawn later, tick by tick, by advanceShot.
void TrajectoryPanel::BitBtn3Click() {
    ScatteringState& s = scatteringState();
    TrajectoryWindow* view = window();
    if (!view)
        return;
    // Hints stay hidden while the shot runs. advanceShot brings them back once shotTick reports
    // the end.
    setHintsShown(false);
    TrajectoryIntegrator integrator(s);
    // The energy is passed in MeV: position 40 becomes 4.0.
    integrator.startSingleShot(ScrollBar1->position(), ScrollBar2->position() / 10.0);
    const QPoint at = integrator.screenPosition();
    // The first screen point becomes the pen start that the first shotTick draws from.
    s.LastScreenX = int16_t(at.x());
    s.LastScreenY = int16_t(at.y());
    status(QStringLiteral("State: Calculating Trajectory"), platform::clRed);
    view->beginShot();
    s.TrajectoryRunning = true;
}

// One timer step of a running shot. When shotTick reports the end, the status returns to ready and
// the hints come back. Without a window, the running flag is cleared, as shotTick does at the end
// of a shot.
void TrajectoryPanel::advanceShot() {
    TrajectoryWindow* view = window();
    if (!view) {
        scatteringState().TrajectoryRunning = false;
        return;
    }
    if (view->shotTick()) {
        status(QStringLiteral("State: ready"), platform::clBlack);
        setHintsShown(true);
    }
}

// Draws 21 complete paths in one call, for i from -10 to 10. The impact parameter of each is
// round(50*ViewWidth/1600*i) fm. With ViewWidth 1600 that is steps of 50 fm from -500 to 500, and
// the slider range of ±400 set by applyZoom at that width clips the outer ones.
void TrajectoryPanel::BitBtn4Click() {
    ScatteringState& s = scatteringState();
    TrajectoryWindow* view = window();
    if (!view)
        return;
    // The running-angle readout of an earlier shot is erased, since the family draws no angle
    // text.
    view->eraseAngleText();
    view->beginFamily();
    // The energy is stored once in the state for all 21 paths. The single shot passes its energy
    // to the integrator directly instead.
    s.AlphaEnergy = ScrollBar2->position() / 10.0;
    TrajectoryIntegrator integrator(s);
    for (int i = -10; i <= 10; ++i) {
        // The scroll bar limits the spread to its range.
        ScrollBar1->setPosition(int(platform::Round(50.0 * s.ViewWidth / 1600.0 * i)));
        ScrollBar1Change();
        // repaint paints the readout at once. The loop does not return to the event loop between
        // paths, so an update would only show the last value.
        Edit1->repaint();
        // The integrator takes the slider's position after setPosition, so a clipped value is the
        // one drawn.
        integrator.startFamilyPath(ScrollBar1->position(), s.AlphaEnergy);
        const QPoint at = integrator.screenPosition();
        s.LastScreenX = int16_t(at.x());
        s.LastScreenY = int16_t(at.y());
        status(QStringLiteral("State: Calculating Trajectories"), platform::clRed);
        view->drawFamilyPath();
        status(QStringLiteral("State: ready"), platform::clBlack);
    }
    // Saving after the last path puts the whole family into the copy that fitSurface restores on a
    // resize.
    view->saveSurface();
}

// Erasing is a fresh coordinate system, which fills the view with white. Outside trajectory mode,
// nothing happens.
void TrajectoryPanel::BitBtn5Click() { koordinatensystem(); }

// The limit is round(ViewWidth/4): ViewWidth 800 gives ±200 fm. The readout is refreshed for the
// position under the new range, and the view is then redrawn at the new scale.
void TrajectoryPanel::applyZoom() {
    const ScatteringState& s = scatteringState();
    const int limit = int(platform::Round(s.ViewWidth / 4.0));
    ScrollBar1->assignRange(-limit, limit);
    ScrollBar1Change();
    koordinatensystem();
}

// Halves ViewWidth and disables zoom-in once it reaches 190 or less. Starting from 1600, the steps
// are 800, 400, 200 and 100, and at 100 the button is disabled. Zoom-out is re-enabled on every
// click.
void TrajectoryPanel::BitBtn1Click() {
    ScatteringState& s = scatteringState();
    if (repaintMainWindow)
        repaintMainWindow();
    s.ViewWidth /= 2.0;
    applyZoom();
    if (s.ViewWidth <= 190.0)
        BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(true);
}

// Doubles ViewWidth and disables zoom-out at 6000 or more. Starting from 1600, it goes 3200 and
// then 6400, which disables it.
void TrajectoryPanel::BitBtn2Click() {
    ScatteringState& s = scatteringState();
    if (repaintMainWindow)
        repaintMainWindow();
    s.ViewWidth *= 2.0;
    applyZoom();
    if (s.ViewWidth >= 6000.0)
        BitBtn2->setEnabled(false);
    BitBtn1->setEnabled(true);
}

// Turns the dragged pointer row into an impact parameter, positive above the nucleus. For example,
// with NucleusY 100, DragY 60 and PixelsPerFm 0.25, -(60-100)/0.25 gives 160 fm. Without a scale,
// the division is skipped.
void TrajectoryPanel::followDrag() {
    const ScatteringState& s = scatteringState();
    if (s.PixelsPerFm <= 0.0)
        return;
    ScrollBar1->setPosition(-int(platform::Round((s.DragY - s.NucleusY) / s.PixelsPerFm)));
    ScrollBar1Change();
}

// The request is cleared before the shot starts, so one right click or Space press is served once.
void TrajectoryPanel::startRequestedShot() {
    scatteringState().ShotRequested = false;
    BitBtn3Click();
}

}  // namespace streuwerk
