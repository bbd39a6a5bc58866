#pragma once

#include "orbivis/physics/ProgramState.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/MdiForm.h"

#include <QString>
#include <cstdint>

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
    // What the view shows right after a resize: the fresh white bitmap.
    virtual void showResized() { showPicture(); }

    // True when the view draws nothing now: it is minimised, or another
    // view is maximised.
    bool paintingSuppressed() const;
    // Pen and brush in `color`, the whole bitmap filled with it.
    void fill(platform::TColor color);
    // The bitmap becomes the window's picture, painted later or at once.
    void showPicture();
    void repaintPicture();

    void mouseReleaseEvent(QMouseEvent* event) override;
    void openedFromIcon() override;

    platform::Bitmap bitmap_;

private:
    const Traits traits_;
};

}  // namespace orbivis
