/*
 * Draws the angular distribution of counted hits in an MDI window. It shows a logarithmic grid,
 * blue bars of hits per whole degree, a doubled red curve from GraphScale, eleven black reference
 * points, and the 1/sin⁴(ϑ/2) formula picture with its label. Zeichne does all the drawing into
 * GraphBitmap, copies the result into the shown picture, and stores a summary in drawn_, which the
 * screen-reader and data-table methods read. FormCreate and FormResize redraw. pictureAtScale
 * redraws at another scale and then restores both bitmaps. Image1 holds the formula picture and is
 * repainted only when the device scale changes.
 */
#include "streuwerk/windows/AngularGraph.h"

#include "platform/Appearance.h"
#include "platform/Label.h"
#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/DataTables.h"
#include "streuwerk/physics/GraphScale.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QMdiSubWindow>
#include <cmath>

namespace streuwerk {

namespace {

constexpr platform::TColor kGrey = 0x808080;

}  // namespace

AngularGraph::AngularGraph(QWidget* parent)
    : platform::MdiForm(QStringLiteral("Graph"), parent), Image1(kFormulaWidth, kFormulaHeight) {
    setCaption(QStringLiteral("Graphical Representation (logarith.)"));
    setColor(platform::toQRgb(platform::clWhite));
    // Colour for the axis text; Zeichne later switches only the font name.
    GraphBitmap.canvas.font.color = kGrey;
    GraphBitmap.canvas.font.name = QStringLiteral("Arial");
    drawFormulaPicture();

    Label1 = new platform::Label(QStringLiteral("experimentel results of Varnholt proportionally scaled"), this,
                                 QStringLiteral("Label1"));
    Label1->setAutoSize(false);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // The label has no background of its own, so the graph stays visible behind it.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    platform::Font labelFont;
    labelFont.name = QStringLiteral("Arial");
    labelFont.pixelHeight = 12;
    labelFont.bold = true;
    labelFont.color = platform::clBlack;
    platform::applyFont(Label1, labelFont);
    Label1->setGeometry(100, 22, 163, 51);
}

void AngularGraph::drawFormulaPicture() {
    // ~ 1 over sin⁴(ϑ/2), red on white.
    platform::Canvas& c = Image1.canvas;
    c.brush = platform::Brush{platform::clWhite, platform::BrushStyle::Solid};
    c.pen = platform::Pen{platform::clRed, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c.font.name = QStringLiteral("Arial");
    c.font.size = 12;
    c.font.bold = false;
    c.font.color = platform::clRed;
    c.textOut(2, 20, QStringLiteral("~"));
    c.moveTo(20, 30);
    c.lineTo(101, 30);
    c.textOut(56, 10, QStringLiteral("1"));
    c.textOut(20, 33, QStringLiteral("sin"));
    // Each piece is placed after the width of the previous one, measured in the font current at
    // the time. That puts the exponent 4 (size 8) right after "sin" (size 12).
    int x = 20 + c.textWidth(QStringLiteral("sin"));
    c.font.size = 8;
    c.textOut(x, 31, QStringLiteral("4"));
    x += c.textWidth(QStringLiteral("4"));
    c.font.size = 12;
    c.textOut(x, 33, QStringLiteral("("));
    x += c.textWidth(QStringLiteral("("));
    // In the Symbol font the letter J is drawn as ϑ.
    c.font.name = QStringLiteral("Symbol");
    c.textOut(x, 33, QStringLiteral("J"));
    x += c.textWidth(QStringLiteral("J"));
    c.font.name = QStringLiteral("Arial");
    c.textOut(x, 33, QStringLiteral("/2)"));
}

void AngularGraph::FormCreate() {
    const ScatteringState& s = scatteringState();
    // Sits at the right of the main client area, 260 wide with a 10-pixel gap, reaching the full
    // height less 15.
    setBounds(s.MainClientWidth - 270, 0, 260, s.MainClientHeight - 15);
    if (frame())
        frame()->show();
    Zeichne();
}

void AngularGraph::FormResize() { Zeichne(); }

// Saves both bitmaps, has drawAtScale run Zeichne at the requested scale and keeps its image, then
// puts both bitmaps back.
QImage AngularGraph::pictureAtScale(double scale) {
    const platform::Bitmap::Snapshot graph = GraphBitmap.snapshot(), formula = Image1.snapshot();
    QImage printed;
    drawAtScale(scale, [&] {
        Zeichne();
        printed = GraphBitmap.image;
    });
    GraphBitmap.restore(graph);
    Image1.restore(formula);
    return printed;
}

void AngularGraph::Zeichne() {
    using namespace platform;
    ScatteringState& s = scatteringState();
    const int w = clientWidth(), h = clientHeight();

    // A new bitmap is white; it has the screen's (or a print's) device
    // pixels, and so has the formula picture drawn into it.
    const double deviceScale = pictureScale();
    GraphBitmap.setSize(w, h, deviceScale);
    // The formula picture is redrawn only when the device scale differs, for example from 1.0 to
    // 2.0.
    if (Image1.image.devicePixelRatio() != deviceScale) {
        Image1.setSize(kFormulaWidth, kFormulaHeight, deviceScale);
        drawFormulaPicture();
    }
    Canvas& c = GraphBitmap.canvas;
    c.pen = Pen{clWhite, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = Brush{clWhite, BrushStyle::Solid};

    // Fits 180° into the width less a 60-pixel margin: w = 600 gives Trunc(540/180) = 3. Widths
    // below 240 would give 0, which is raised to 1.
    int xs = int(Trunc((w - 60) / 180.0));
    if (xs == 0)
        xs = 1;
    PixelsPerDegree = int16_t(xs);

    // Keeps MaxBin at least FirstAngle before GraphScale uses it; this writes to the shared state.
    if (s.MaxBin < s.FirstAngle)
        s.MaxBin = s.FirstAngle;
    const GraphScale scale(s.Counts, s.MaxBin, s.FirstAngle, h);

    c.pen.color = clSilver;
    c.pen.style = PenStyle::Dot;
    // Draws one dotted line per decade for i = 0..decades(). Labels read 1 up to 10000, then
    // "10^i" beyond that.
    for (int i = 0; i <= scale.decades(); ++i) {
        const int y = scale.gridHeight(i);
        c.moveTo(4, y);
        c.lineTo(w, y);
        c.textOut(0, y - 5, i <= 4 ? IntText(Round(std::pow(10.0, i))) : QStringLiteral("10^") + IntText(i));
    }

    c.pen.style = PenStyle::Solid;
    c.pen.color = clBlue;
    if (scale.hasData()) {
        // Each bar adds the hits at both signed angles, Counts[-i] and Counts[i], so the axis is
        // |ϑ|; the bar for i stands at x = 50 + i·xs.
        for (int i = s.FirstAngle; i <= 180; ++i) {
            c.moveTo(i * xs + 50, h - 30);
            const int32_t hits = s.Counts[-i] + s.Counts[i];
            // A bin without hits leaves only the moveTo, which draws nothing.
            if (hits >= 1)
                c.lineTo(i * xs + 50, scale.barTop(hits));
        }
    }

    // The curve twice, one pixel apart; hidden points are bridged.
    c.pen = Pen{clRed, 1, PenStyle::Solid, PenMode::Copy};
    // The curve is drawn once shifted one pixel right and once in place, giving it double width;
    // it is sampled at i + 0.4°.
    for (int shift : {1, 0}) {
        c.moveTo(s.FirstAngle * xs + 49 + shift, scale.heightOf(scale.curveAt(s.FirstAngle + 0.4)));
        for (int i = s.FirstAngle; i <= 180; ++i) {
            const int y = scale.heightOf(scale.curveAt(i + 0.4));
            // Points at or below the axis (y ≥ h − 29) are skipped, and the next lineTo joins the
            // visible points on either side of them.
            if (y < h - 29)
                c.lineTo(i * xs + 50 + shift, y);
        }
    }

    // All 11 reference points share one factor, which GraphScale derives from the first reference
    // count.
    const double referenceScale = scale.referenceScale(s.ReferenceCounts[0]);
    for (int j = 0; j < 11; ++j) {
        const int y = scale.heightOf(referenceScale * s.ReferenceCounts[j]);
        if (y < h - 29) {
            // x uses the fractional reference angle, truncated, plus 51, so each 3 × 3 square is
            // centred on its column.
            const int x = int(Trunc(xs * s.ReferenceAngles[j])) + 51;
            c.brush.color = clBlack;
            c.fillRect(QRect(x - 1, y - 1, 3, 3));
            c.brush.color = clWhite;
        }
    }

    c.pen.color = kGrey;
    c.pen.width = 1;
    // Draws ticks and labels every 30° from 0° to 180°; each label starts 5 pixels left of its
    // tick.
    for (int j = 0; j <= 6; ++j) {
        const int x = 30 * j * xs + 50;
        c.moveTo(x, h - 30);
        c.lineTo(x, h - 25);
        c.textOut(30 * j * xs + 45, h - 24, IntText(int64_t(30) * j) + QStringLiteral("°"));
    }
    // Axes with arrow heads: x runs along y = h − 30 to the right edge, and y runs at x = 50 up to
    // the top.
    c.moveTo(50, h - 30);
    c.lineTo(w, h - 30);
    c.lineTo(w - 5, h - 25);
    c.moveTo(w, h - 30);
    c.lineTo(w - 5, h - 35);
    c.moveTo(50, h - 20);
    c.lineTo(50, 0);
    c.lineTo(55, 5);
    c.moveTo(50, 0);
    c.lineTo(45, 5);
    c.font.name = QStringLiteral("Symbol");
    c.textOut(w - 20, h - 50, QStringLiteral("|J|"));
    c.font.name = QStringLiteral("Arial");
    c.textOut(55, 0, QStringLiteral("Sum of Hits"));

    // The formula picture is placed at the 100° column, 160 pixels above the bottom, with a red
    // line running down-left from it.
    c.draw(100 * xs + 50, h - 160, Image1.image);
    c.pen.color = clRed;
    c.moveTo(100 * xs + 48, h - 130);
    c.lineTo(100 * xs + 18, h - 100);

    // Label1 is moved back to the right edge on every redraw, with a black 3 × 3 square to its
    // left like the reference points.
    Label1->move(w - Label1->width() - 3, Label1->y());
    c.brush.color = clBlack;
    c.fillRect(QRect(Label1->x() - 3, Label1->y() + 6, 3, 3));
    c.brush.color = clWhite;

    // The widget shows picture, while GraphBitmap remains the drawing surface.
    picture = GraphBitmap.image;
    update();
    // drawn_ is set only after drawing, so the words and the table describe this picture.
    drawn_ = graphPictureOf(s, scale, h);
    announcePictureChanged();
}

QString AngularGraph::describePicture() const {
    if (!drawn_)
        return QStringLiteral("The graph of the angular distribution is not drawn yet.");
    // The number of particles is the status line's, also right after an erase.
    return describeGraphPicture(*drawn_, scatteringState().TotalSimulated);
}

QStringList AngularGraph::describePictureRows() const { return drawn_ ? graphPictureRows(*drawn_) : QStringList(); }

// A table exists only once the graph is drawn and while the state holds a counting result.
bool AngularGraph::hasDataTable() const { return drawn_ && holdsCountingResult(scatteringState()); }

platform::DataTable AngularGraph::dataTable() const {
    return drawn_ ? angularDistributionTable(scatteringState(), *drawn_) : platform::DataTable();
}

}  // namespace streuwerk
