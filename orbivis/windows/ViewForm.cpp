#include "orbivis/windows/ViewForm.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace orbivis {

ViewForm::ViewForm(const QString& name, const Traits& traits, QWidget* parent)
    : platform::MdiForm(name, parent), traits_(traits) {
    setColor(platform::toQRgb(traits_.emptyColor));
    Image1 = new QWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
}

void ViewForm::FormResize() {
    const int width = clientWidth(), height = pictureHeight();
    bitmap_.setSize(width, height, drawsAtDevicePixels() ? devicePixelRatioF() : 1.0);
    Image1->setGeometry(0, 0, width, std::max(0, height));
    showResized();
    ProgramState& s = state();
    const bool maximised = windowState() == platform::WindowState::Maximized;
    if (s.MaxFenster == traits_.windowNumber && !maximised)
        s.MaxFenster = 0;
    if (maximised)
        s.MaxFenster = int16_t(traits_.windowNumber);
    s.*traits_.redrawRequest = 1;
}

QImage ViewForm::pictureAtScale(double scale) {
    const ProgramState& s = state();
    if (!drawsAtDevicePixels() || s.Bereit != 1 || s.*traits_.redrawRequest != 0 || paintingSuppressed())
        return QImage();
    const platform::Bitmap::Snapshot screen = bitmap_.snapshot();
    QImage printed;
    drawAtScale(scale, [&] {
        bitmap_.setSize(clientWidth(), pictureHeight(), pictureScale());
        if (redrawForPrint())
            printed = bitmap_.image;
    });
    bitmap_.restore(screen);
    return printed;
}

void ViewForm::FormLeer() {
    fill(traits_.emptyColor);
    showPicture();
    pictureDrawn_ = false;
    announcePictureChanged();
}

QString ViewForm::describePicture() const {
    if (!pictureDrawn_)
        return QStringLiteral("The picture is blank until it is drawn: Enter or the redraw button draws the windows.");
    return describeDrawn();
}

QString ViewForm::describeDrawn() const { return describePlanePicture(drawnPlane_); }

void ViewForm::markPlaneDrawn(PlanePicture::Kind kind, double P, int W2, int H2, double normaliser) {
    const ProgramState& s = state();
    const double unitsPerPixel = P > 0.0 ? 1.0 / P : 0.0;  // a picture too small for any scale
    drawnPlane_ =
        PlanePicture{kind, s.kernel(), s.size(), W2 * unitsPerPixel, H2 * unitsPerPixel, normaliser, s.Einheit};
    markDrawn();
}

void ViewForm::markDrawn() {
    pictureDrawn_ = true;
    announcePictureChanged();
}

bool ViewForm::paintingSuppressed() const {
    const int maxFenster = state().MaxFenster;
    return windowState() == platform::WindowState::Minimized || (maxFenster != 0 && maxFenster != traits_.windowNumber);
}

void ViewForm::fill(platform::TColor color) {
    platform::Canvas& canvas = bitmap_.canvas;
    canvas.pen.color = color;
    canvas.brush.color = color;
    canvas.brush.style = platform::BrushStyle::Solid;
    // The pixels of the canvas's rectangle over the whole picture, filled
    // at once; while the window still shows the old picture a fresh image
    // saves copying it first.
    QImage& image = bitmap_.image;
    if (!image.isDetached()) {
        const qreal ratio = image.devicePixelRatio();
        image = QImage(image.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    image.fill(platform::toQRgb(color));
}

void ViewForm::showPicture() {
    picture = bitmap_.image;
    update();
}

void ViewForm::repaintPicture() {
    picture = bitmap_.image;
    repaint();
}

void ViewForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FormResize();
}

void ViewForm::keyPressEvent(QKeyEvent* event) {
    // Space on the focused picture does what a click on it does.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        FormResize();
        return;
    }
    platform::MdiForm::keyPressEvent(event);
}

// Opening a view from its icon counts as a resize, so the view asks to be
// redrawn instead of showing a blank picture. Other shows (the main window
// coming back from its icon) leave the picture as it is.
void ViewForm::openedFromIcon() { FormResize(); }

}  // namespace orbivis
