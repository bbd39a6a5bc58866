/*
 * Draws the scintillation strip and reports it in words. FormResize paints a black field with a
 * silver centre line, circles labelled in steps of 20° and short ticks between them; each redraw
 * also empties the flash tally. FormCreate sets the fixed bounds and then draws, and a left click
 * or Space redraws. noteFlash is fed each demo tick: it adds lit flashes to the tally and tracks
 * whether one is showing. words gathers that tally, the flags and the shared state for
 * describePicture and describePictureRows.
 */
#include "streuwerk/windows/ScintillationScreen.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/ScintillationScale.h"
#include "streuwerk/windows/DemoAnimation.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace streuwerk {

ScintillationScreen::ScintillationScreen(QWidget* parent) : platform::MdiForm(QStringLiteral("szintillation"), parent) {
    setCaption(QStringLiteral("Szintillation Screen"));
    setColor(platform::toQRgb(platform::clBlack));
    Image1.setImage(&picture);
}

void ScintillationScreen::FormCreate() {
    ScatteringState& s = scatteringState();
    // These bounds match the scintillation screen's placement in auffrischen, just above the
    // bottom of the main client area.
    setBounds(1, s.MainClientHeight - 93, s.MainClientWidth - 5, kHeight);
    if (QMdiSubWindow* window = frame()) {
        // A fixed single border without any border icons.
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Fixing the frame at its current size prevents resizing, together with a title bar that
        // carries no buttons.
        window->setFixedSize(window->size());
        window->show();
        window->raise();
    }
    FormResize();
    s.ActivityLevel = 6;
}

void ScintillationScreen::FormResize() {
    using namespace platform;
    const int w = clientWidth(), h = clientHeight();
    // The screen's device pixels: circles, labels and flashes at their grain.
    const double deviceScale = devicePixelRatioF();
    // The image is reallocated only when the client size or the device pixel ratio has changed.
    // Otherwise the old image is reused, because the rectangle below paints over all of it.
    if (!isDeviceImage(picture, QSize(w, h), deviceScale))
        picture = deviceImage(QSize(w, h), deviceScale);
    Canvas& c = Image1;
    c.setScale(deviceScale);
    c.pen = Pen{clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clBlack, BrushStyle::Solid};
    c.rectangle(0, 0, w, h);

    c.font.color = clRed;
    c.font.name = QStringLiteral("Arial");
    c.font.size = 10;
    c.font.bold = true;
    c.pen.color = clSilver;
    c.moveTo(0, h / 2);
    c.lineTo(w, h / 2);

    c.brush.style = BrushStyle::Clear;
    const ScintillationScale scale(w, h);
    // k runs from −17 to 17. Each even k, from −16 to 16, draws a circle labelled 10·k degrees, so
    // k = 4 gives "40°". Each odd k, including negative ones since −3 % 2 is −1, draws a tick
    // instead, so a tick falls between each pair of neighbouring circles.
    for (int k = -17; k <= 17; ++k) {
        if (k % 2 == 0) {
            const CanvasBox box = scale.circleBox(k);
            c.ellipse(box.x1, box.y1, box.x2, box.y2);
            const QPoint label = scale.labelCorner(k);
            c.textOut(label.x(), label.y(), IntText(int64_t(10) * k) + QStringLiteral("°"));
        } else {
            c.moveTo(scale.tickX(k), scale.tickTop());
            c.lineTo(scale.tickX(k), scale.tickBottom());
        }
    }
    c.brush.style = BrushStyle::Solid;
    update();
    // The new picture shows no flashes, so the tally and the showing flag start over, keeping the
    // words in step with the image.
    flashes_.clear();
    flashShowing_ = false;
    announcePictureChanged();
}

void ScintillationScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        FormResize();
}

void ScintillationScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // An auto-repeated Space is accepted but not acted on, so holding the key redraws once and
        // the base class never sees the repeats.
        if (!event->isAutoRepeat())
            FormResize();
        event->accept();
        return;
    }
    platform::MdiForm::keyPressEvent(event);
}

void ScintillationScreen::noteFlash(const DemoTickEvents& events) {
    const ScatteringState& s = scatteringState();
    if (events.emitted) {
        // The showing flag changes only when something is emitted, and it is cleared when the
        // event ends. Listeners are told only when a flash lights or ends.
        flashShowing_ = events.flashLit;
        if (events.flashLit)
            flashes_.add(s.FlashX, s.FlashY, clientWidth(), clientHeight());
    }
    if (events.ended)
        flashShowing_ = false;
    if (events.flashLit || events.ended)
        announcePictureChanged();
}

ScreenPicture ScintillationScreen::words() const {
    const ScatteringState& s = scatteringState();
    ScreenPicture words;
    words.activityLevel = s.ActivityLevel;
    words.running = s.AnimationRunning;
    // Without a flashesRemain callback, the words report that flashes remain.
    words.flashesRemain = flashesRemain ? flashesRemain() : true;
    words.flashShowing = flashShowing_;
    words.tally = flashes_;
    return words;
}

QString ScintillationScreen::describePicture() const { return describeScreenPicture(words()); }

QStringList ScintillationScreen::describePictureRows() const { return screenPictureRows(words()); }

}  // namespace streuwerk
