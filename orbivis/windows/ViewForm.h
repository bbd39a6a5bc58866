#pragma once

#include "orbivis/physics/PictureWords.h"
#include "orbivis/physics/ProgramState.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/MdiForm.h"

#include <QString>
#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QShowEvent;

namespace orbivis {

// What the picture views have in common: an off-screen bitmap shown as the
// window's picture, the Image1 surface over it, and the resize rule (the
// MaxFenster bookkeeping with the window's number, then the window's own
// redraw request).
class ViewForm : public platform::MdiForm {
    Q_OBJECT
public:
    const platform::Bitmap& bitmap() const { return bitmap_; }
    // Blanks the bitmap in the window's empty colour and shows it at the
    // next paint.
    virtual void FormLeer();

    // The drawn picture in words; until it is drawn, that it is blank.
    QString describePicture() const override;

    QWidget* Image1 = nullptr;

protected:
    // What sets one view apart in the shared part.
    struct Traits {
        int windowNumber = 0;                             // its value of MaxFenster
        uint8_t ProgramState::*redrawRequest = nullptr;   // its own redraw request
        platform::TColor emptyColor = platform::clWhite;  // colour of a blank picture
    };
    ViewForm(const QString& name, const Traits& traits, QWidget* parent);

    // Bitmap and Image1 take the picture size, showResized() follows, then
    // the MaxFenster rule and the redraw request.
    void FormResize() override;
    // Height of the picture area; the whole client area unless a view
    // keeps part of it for something else.
    virtual int pictureHeight() const { return clientHeight(); }
    // Whether the view draws at the screen's device pixels (its bitmap then
    // has them); views made pixel by pixel at the window's pixels say no.
    virtual bool drawsAtDevicePixels() const { return false; }
    // What the view shows right after a resize: the fresh white bitmap.
    virtual void showResized() { showPicture(); }
    // For a print: the picture drawn again at `scale` when it shows the
    // state as it is (drawn, no redraw pending or running) and the view
    // can draw it so (redrawForPrint); the screen's picture stays.
    QImage pictureAtScale(double scale) override;
    // Draws the picture once more as the last pass drew it, into the
    // bitmap at its present scale; false when the view does not (it is
    // blank, or a new picture would not be the one on the screen).
    virtual bool redrawForPrint() { return false; }
    // redrawForPrint of a view whose routine `paint` draws the whole picture.
    template <typename View>
    bool paintAgain(View* view, void (View::*paint)()) {
        if (!pictureDrawn())
            return false;
        (view->*paint)();
        return true;
    }

    // True when the view draws nothing now: it is minimised, or another
    // view is maximised.
    bool paintingSuppressed() const;
    // Pen and brush in `color`, the whole bitmap filled with it.
    void fill(platform::TColor color);
    // The bitmap becomes the window's picture, painted later or at once.
    void showPicture();
    void repaintPicture();

    // What the picture shows, in words, once markDrawn() said it is drawn:
    // by default the plane picture last noted.
    virtual QString describeDrawn() const;
    // The picture now shows the state: its words change.
    void markDrawn();
    bool pictureDrawn() const { return pictureDrawn_; }
    // For the pictures of the plane through the z axis: what was drawn
    // (kind, state, P pixels per length unit over half sizes W2 and H2 px,
    // the colour classes' normaliser), then markDrawn.
    void markPlaneDrawn(PlanePicture::Kind kind, double P, int W2, int H2, double normaliser = 1.0);

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void openedFromIcon() override;

    platform::Bitmap bitmap_;

private:
    const Traits traits_;
    bool pictureDrawn_ = false;
    PlanePicture drawnPlane_;
};

}  // namespace orbivis
