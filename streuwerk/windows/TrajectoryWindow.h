#pragma once

#include "platform/Canvas.h"
#include "platform/MdiForm.h"
#include "streuwerk/physics/PathTrace.h"
#include "streuwerk/physics/TrajectoryInWords.h"

#include <functional>

namespace streuwerk {

class SourceShape;

// The trajectory window, window object "Berechnungwindow": axes in fm, the nucleus, a dotted circle, the
// source shape and the paths of single shots and families. Everything is
// drawn on the drawing surface, which the window shows; at the end of each
// shot, family and view set-up the surface is saved into the persistent
// picture, which is what a resize brings back.
class TrajectoryWindow : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TrajectoryWindow(QWidget* parent = nullptr);

    // Left 0, top 0, a quarter of the free client area.
    void FormCreate();

    // View set-up: clears the surface and draws axes, nucleus and circle
    // for the scroll-bar positions of impact parameter (fm) and circle (fm).
    void koordinatensystem(int impactPosition, int circlePosition);
    // Moves the source shape to the impact parameter (fm).
    void placeSource(int impactPosition);
    // Replaces the dotted circle by one of the new radius (fm).
    void changeCircle(int radiusPosition);

    // Prepares the surface for a single shot: marker combined by XOR.
    void beginShot();
    // One timer tick of a single shot; true when the shot has ended.
    bool shotTick();
    // A new family replaces the last one in the picture's words.
    void beginFamily();
    // Integrates and draws one path of a family to its end.
    void drawFamilyPath();

    // The read-out at the top: erase (white), show (black).
    void eraseAngleText();
    void showAngleText(const QString& text);

    // Surface into the persistent picture, without the source shape.
    void saveSurface();

    // Mouse on the source shape.
    void Mausrunter(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void Mausbewegen(int yInShape);
    void Maushoch();

    // Follows a drag of the source at once (the panel's timer step); the
    // arrow keys move the source through it.
    std::function<void()> followDrag;

    // The view, the source, the shots and the family in words.
    QString describePicture() const override;
    QStringList describePictureRows() const override;
    // The last single shot step by step, or the last family path by path:
    // whichever was fired last and is still in the picture.
    bool hasDataTable() const override;
    platform::DataTable dataTable() const override;

    platform::Bitmap Image1;     // persistent picture
    platform::Canvas PaintBox1;  // drawing surface, on the form's picture
    platform::Bitmap Image2;     // 7 x 7 marker
    SourceShape* RadioProbe = nullptr;

protected:
    void FormResize() override;
    // Up, Down, Page Up, Page Down drag the source; Space fires a shot.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitSurface();
    void drawMarker();
    // Drags the source `pixels` down (negative: up) as the mouse would.
    void dragSourceByKey(int pixels);

    platform::CopyMode surfaceCopyMode_ = platform::CopyMode::Plain;

    // What the view shows, for its words.
    TrajectoryPicture drawn_;
    PathWatch shotWatch_;

    // The numbers of the paths fired last, for the data table.
    enum class TabulatedPaths { None, SingleShot, Family };
    TabulatedPaths tabulated_ = TabulatedPaths::None;
    PathTrace shotTrace_;

    // Successive keys continue one drag: where its pointer stands and the
    // source's top it put the source at.
    struct KeyDrag {
        bool continues = false;
        int sourceTop = 0;
        int pointerY = 0;
    };
    KeyDrag keyDrag_;
};

}  // namespace streuwerk
