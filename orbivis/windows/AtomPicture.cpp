/*
 * Paints the atom icon on an offscreen platform bitmap and converts its image to a QPixmap. First
 * the whole box is filled silver with no outline, then two unfilled blue ellipses are drawn
 * crossing at the centre, and last a filled red nucleus is drawn on top of them.
 */
#include "orbivis/windows/AtomPicture.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace orbivis {

QPixmap atomPicture(int width, int height) {
    platform::Bitmap picture(width, height);
    platform::Canvas& c = picture.canvas;
    c.brush.color = platform::clSilver;
    c.pen.style = platform::PenStyle::Clear;
    c.rectangle(0, 0, width, height);
    c.pen.style = platform::PenStyle::Solid;
    c.brush.style = platform::BrushStyle::Clear;
    c.pen.color = platform::clBlue;
    const int cx = width / 2, cy = height / 2;
    const int longHalf = width / 2 - 2, shortHalf = height / 5;
    c.ellipse(cx - longHalf, cy - shortHalf, cx + longHalf, cy + shortHalf);
    c.ellipse(cx - shortHalf, 2, cx + shortHalf, height - 2);
    // For example, with height 32 the nucleus radius is 3, so it spans 13 to 19; below height 20
    // the radius stays at 2.
    const int nucleus = std::max(2, height / 10);
    c.pen.color = platform::clRed;
    c.brush.style = platform::BrushStyle::Solid;
    c.brush.color = platform::clRed;
    c.ellipse(cx - nucleus, cy - nucleus, cx + nucleus, cy + nucleus);
    return QPixmap::fromImage(picture.image);
}

}  // namespace orbivis
