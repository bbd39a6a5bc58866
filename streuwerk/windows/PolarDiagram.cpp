/*
 * Shows the counted scattering angles as a polar picture in an MDI child window. drawBackground
 * paints the teal field, the white ring with degree ticks and the deflection sketch, and caches
 * the result in background_. Formresize reuses that cache while it still fits the client size and
 * scale, then draws a blue bar for each counted bin, the incoming arrow, the labels and the yellow
 * nucleus, and stores the result in picture. It also records a summary in drawn_, which the
 * describing and table methods read. Counts and MaxBin come from the shared ScatteringState.
 */
#include "streuwerk/windows/PolarDiagram.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/DataTables.h"
#include "streuwerk/physics/PolarLayout.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace streuwerk {

PolarDiagram::PolarDiagram(QWidget* parent) : platform::MdiForm(QStringLiteral("Form1"), parent) {
    setCaption(QStringLiteral("Polar Diagram"));
    setColor(platform::toQRgb(platform::clTeal));
}

void PolarDiagram::FormCreate() {
    const ScatteringState& s = scatteringState();
    // The window is 280 px narrower and 15 px lower than the main window's client area.
    setBounds(0, 0, s.MainClientWidth - 280, s.MainClientHeight - 15);
    if (QMdiSubWindow* window = frame()) {
        // CustomizeWindowHint with no close-button hint gives a title bar with minimise and
        // maximise buttons but no close button.
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinMaxButtonsHint);
        window->show();
        window->raise();
    }
    Formresize();
}

void PolarDiagram::drawBackground(int width, int height) {
    using namespace platform;
    const int w = width, h = height;
    const PolarLayout layout(w, h);
    const int cx = layout.centerX(), cy = layout.centerY(), d = layout.innerDiameter();

    // The bitmap is sized for pictureScale, so the cache test in Formresize can compare against
    // the same scale.
    PolarBitmap.setSize(w, h, pictureScale());
    Canvas& c = PolarBitmap.canvas;
    c.pen = Pen{clTeal, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clTeal, BrushStyle::Solid};
    c.rectangle(0, 0, w, h);

    c.pen.color = clWhite;
    c.brush.color = clWhite;
    const CanvasBox outer = layout.outerDisc();
    c.ellipse(outer.x1, outer.y1, outer.x2, outer.y2);
    c.brush.color = clTeal;
    const CanvasBox inner = layout.innerDisc();
    c.ellipse(inner.x1, inner.y1, inner.x2, inner.y2);

    c.pen.color = clBlack;
    c.font = Font{QStringLiteral("Arial"), 8, 0, false, clBlack};
    // The 35 ticks from k = -17 to 17 are each labelled every third step with -10·k degrees, e.g.
    // k = 3 gives "-30°" and k = -15 gives "150°".
    for (int k = -17; k <= 17; ++k) {
        const QPoint from = layout.tickInner(k), to = layout.tickOuter(k);
        c.moveTo(from.x(), from.y());
        c.lineTo(to.x(), to.y());
        if (k % 3 == 0) {
            const QPoint label = layout.labelCorner(k);
            c.textOut(label.x(), label.y(), IntText(int64_t(-10) * k) + QStringLiteral("°"));
        }
    }

    // The sketch: an arrow deflected by 50° against the undeflected line.
    c.pen.width = 3;
    c.pen.color = clRed;
    const QPoint tip = layout.sketchTip();
    c.moveTo(cx, cy);
    c.lineTo(tip.x(), tip.y());
    c.lineTo(tip.x(), tip.y() + 8);
    c.moveTo(tip.x(), tip.y());
    c.lineTo(tip.x() - 8, tip.y() - 2);
    c.pen.width = 1;
    c.moveTo(cx, cy);
    // The thin reference line runs from the centre to x = (w + d) / 2.
    c.lineTo((w + d) / 2, cy);
    c.font.size = 12;
    c.font.color = clRed;
    c.font.name = QStringLiteral("Symbol");
    const QPoint theta = layout.sketchLabel();
    c.textOut(theta.x(), theta.y(), QStringLiteral("J"));
    // Cached so that later redraws at the same size and scale skip all of the above.
    background_ = PolarBitmap.image;
}

void PolarDiagram::Formresize() {
    using namespace platform;
    ScatteringState& s = scatteringState();
    const int w = clientWidth(), h = clientHeight();
    const PolarLayout layout(w, h);
    const int cx = layout.centerX(), cy = layout.centerY();

    Canvas& c = PolarBitmap.canvas;
    // Both branches leave the canvas with the same pen, brush and font: red, teal and red 12-point
    // Symbol, as drawBackground ends.
    if (!isDeviceImage(background_, QSize(w, h), pictureScale())) {
        drawBackground(w, h);
    } else {
        PolarBitmap.image = background_;
        c.pen = Pen{clRed, 1, PenStyle::Solid, PenMode::Copy};
        c.brush = Brush{clTeal, BrushStyle::Solid};
        c.font = Font{QStringLiteral("Symbol"), 12, 0, false, clRed};
    }

    // A new window, or data without a largest bin, takes bin 1.
    if (s.MaxBin == 0)
        s.MaxBin = 1;
    // The largest bin sets the scale; with fewer than 2 counts in it no bars are drawn.
    const int32_t largest = s.Counts[s.MaxBin];
    if (largest >= 2) {
        const int64_t scaleMaximum = polarScaleMaximum(largest);
        c.pen.color = clBlue;
        c.pen.width = 2;
        // Bin 0 and empty bins get no bar; each bar's length is scaled against polarScaleMaximum.
        for (int k = -179; k <= 179; ++k) {
            if (k == 0 || s.Counts[k] <= 0)
                continue;
            const QPoint from = layout.barStart(k), to = layout.barEnd(k, s.Counts[k], scaleMaximum);
            c.moveTo(from.x(), from.y());
            c.lineTo(to.x(), to.y());
        }
    }

    // The incoming arrow runs from the left edge and stops 20 px short of the centre, with its
    // head there.
    c.pen.width = 3;
    c.pen.color = clRed;
    c.moveTo(0, cy);
    c.lineTo(cx - 20, cy);
    c.lineTo(cx - 28, cy - 8);
    c.moveTo(cx - 20, cy);
    c.lineTo(cx - 28, cy + 8);

    c.pen.width = 1;
    c.font.name = QStringLiteral("Arial");
    c.font.size = 7;
    c.textOut(2, cy + 4, QStringLiteral("Alpha Particle"));
    c.font.color = clBlack;
    c.textOut(cx - 18, cy + 10, QStringLiteral("Scattering Nucleus"));

    c.pen.color = clYellow;
    c.brush.color = clYellow;
    // The nucleus is drawn last so that it covers the inner ends of the bars.
    c.ellipse(cx - 8, cy - 8, cx + 8, cy + 8);

    c.pen.width = 1;
    c.pen.color = clWhite;
    // picture is what update paints; drawn_ is set afterwards, so announcePictureChanged sees the
    // new summary.
    picture = PolarBitmap.image;
    update();
    drawn_ = polarPictureOf(s.Counts, s.MaxBin);
    announcePictureChanged();
}

// Renders at another scale without disturbing the screen picture: the bitmap and the cache are
// saved first and put back after, because Formresize replaces both.
QImage PolarDiagram::pictureAtScale(double scale) {
    const platform::Bitmap::Snapshot polar = PolarBitmap.snapshot();
    const QImage background = background_;
    QImage printed;
    drawAtScale(scale, [&] {
        Formresize();
        printed = PolarBitmap.image;
    });
    PolarBitmap.restore(polar);
    background_ = background;
    return printed;
}

QString PolarDiagram::describePicture() const {
    if (!drawn_)
        return QStringLiteral("The polar diagram is not drawn yet.");
    return describePolarPicture(*drawn_, scatteringState().TotalSimulated);
}

QStringList PolarDiagram::describePictureRows() const { return drawn_ ? polarPictureRows(*drawn_) : QStringList(); }

// A table is offered only once the diagram is drawn and the state holds a counting result.
bool PolarDiagram::hasDataTable() const { return drawn_ && holdsCountingResult(scatteringState()); }

platform::DataTable PolarDiagram::dataTable() const {
    return drawn_ ? polarDiagramTable(scatteringState()) : platform::DataTable();
}

void PolarDiagram::keyPressEvent(QKeyEvent* event) {
    // Space without modifiers redraws; auto-repeats are accepted but skipped, so holding the key
    // redraws once.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Formresize();
        event->accept();
        return;
    }
    platform::MdiForm::keyPressEvent(event);
}

void PolarDiagram::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the client area redraws; other releases are ignored.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Formresize();
}

}  // namespace streuwerk
