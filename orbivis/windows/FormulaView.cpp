/*
 * Loads formula pictures from the resources compiled into the library and shows them in a small
 * MDI window, or a short text note when n is 5 or more. ShowFormula is the formula step of a
 * redraw: it picks the picture or the note, can size the window to it, records the quantum numbers
 * shown and tells a screen reader. describePicture reads those recorded numbers back. FormResize
 * keeps the label two pixels smaller than the client area and sets the shared BitmapsNeu flag,
 * which ShowFormula clears once a picture is shown.
 */
#include "orbivis/windows/FormulaView.h"

#include "orbivis/physics/PictureWords.h"
#include "orbivis/physics/ProgramState.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/ScreenReader.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

// The pictures are compiled into the static library; its resources must be
// registered once, from outside any namespace.
static void registerFormulaPictures() {
    // The function-local static runs the lambda only on the first call, and thread-safely, so
    // Q_INIT_RESOURCE runs once however many pictures are loaded or views are built.
    static const bool registered = [] {
        Q_INIT_RESOURCE(formulas);
        return true;
    }();
    (void)registered;
}

namespace orbivis {

namespace {
constexpr int kMemoWidth = 125;  // px
constexpr int kMemoHeight = 41;  // px
}  // namespace

QImage formulaPicture(const QString& name, double scale) {
    registerFormulaPictures();
    if (name.isEmpty())
        return QImage();
    // Upper-casing the requested name makes the lookup ignore case: "Formel21m1" becomes
    // ":/formulas/FORMEL21M1".
    const QString resource = QStringLiteral(":/formulas/") + name.toUpper();
    if (scale <= 1.0)
        return QImage(resource);
    // A scale up to 2 picks the @2x file and anything above picks @4x. For example, 1.5 gives
    // "@2x" and 2.5 gives "@4x", so the chosen picture is never coarser than the screen.
    const int factor = scale <= 2.0 ? 2 : 4;
    QImage larger(resource + QStringLiteral("@%1x").arg(factor));
    // When there is no larger file, the 1x picture is used, so a missing high-resolution file
    // costs only sharpness.
    if (larger.isNull())
        return QImage(resource);
    // With the ratio set, deviceIndependentSize reports the 1x size, which ShowFormula uses to
    // size the window.
    larger.setDevicePixelRatio(factor);
    return larger;
}

FormulaView::FormulaView(QWidget* parent) : platform::MdiForm(QStringLiteral("Form4"), parent) {
    registerFormulaPictures();
    setCaption(QStringLiteral("Psi: Wave Function"));
    setHint(QStringLiteral("Psi: Wave Function"));
    setColor(platform::toQRgb(platform::clWhite));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label stretches its pixmap to its own size, which FormResize keeps at the client size
    // minus 2.
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);
    platform::nameForScreenReader(Image1, QStringLiteral("Formula of the wave function"), describePicture());
    Image1->setGeometry(0, 0, 266, 119);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, kMemoWidth, kMemoHeight);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::Font memoFont;
    memoFont.name = QStringLiteral("Arial");
    memoFont.pixelHeight = 13;
    memoFont.color = platform::clBlack;
    Memo1->setFont(platform::toQFont(memoFont));
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, platform::toQColor(platform::clBtnFace));
    face.setColor(QPalette::Text, platform::toQColor(platform::clBlack));
    Memo1->setPalette(face);
    Memo1->setPlainText(QStringLiteral("Wellenfunktion nicht\nexplizit gespeichert"));
    Memo1->hide();

    setClientSize(268, 121);
}

void FormulaView::FormCreate() {
    const int W = platform::screenWidth();
    const int H = state().FreieHoehe;
    // Example: W = 1500 and H = 900 give x = 600 + 300 + 30 = 930 and y = 600.
    setPosition((2 * W) / 5 + H / 3 + 30, (H / 3) * 2);
    setClientSize(268, 121);
    setWindowState(platform::WindowState::Minimized);
}

void FormulaView::FormResize() {
    // The two-pixel margin matches the +2 that ShowFormula adds when it sizes the window. The max
    // keeps the size at 0 for a client area narrower or lower than 2 px.
    Image1->resize(std::max(clientWidth() - 2, 0), std::max(clientHeight() - 2, 0));
    state().BitmapsNeu = 1;
}

void FormulaView::FormLeer() {
    windowCanvas_.pen.color = platform::clWhite;
    windowCanvas_.brush.color = platform::clWhite;
}

void FormulaView::ShowFormula(const QString& name, bool resize) {
    ProgramState& s = state();
    // From n = 5 upward no picture is looked up; the note in Memo1 is shown instead, and the
    // window takes the memo's fixed 125 by 41 px.
    if (s.n < 5) {
        const QImage formula = formulaPicture(name, devicePixelRatioF());
        // The size is taken in device-independent pixels so that a @2x or @4x picture does not
        // make the window two or four times as large.
        const QSize size = formula.deviceIndependentSize().toSize();
        if (resize)
            setClientSize(size.width() + 2, size.height() + 2);
        Memo1->hide();
        Memo1->repaint();
        Image1->show();
        Image1->setPixmap(QPixmap::fromImage(formula));
        s.BitmapsNeu = 0;
    } else {
        Image1->hide();
        Image1->repaint();
        Memo1->show();
        setClientSize(Memo1->width(), Memo1->height());
        repaint();
    }
    // This is recorded in both branches, so describePicture names the quantum numbers even when
    // only the note is shown.
    shownState_ = {s.n, s.l, s.m};
    // The picture holder is what a screen reader meets inside the window.
    Image1->setAccessibleDescription(describePicture());
    announcePictureChanged();
}

QString FormulaView::describePicture() const {
    if (!shownState_)
        return QStringLiteral("No formula is shown yet: Enter or the redraw button shows it.");
    return describeFormula(shownState_->n, shownState_->l, shownState_->m);
}

}  // namespace orbivis
