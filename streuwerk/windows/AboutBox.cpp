/*
 * Builds a fixed-size about box: a sunken panel holding an icon drawn at run time and three
 * centred labels, with an OK button below that accepts the dialog. The icon is painted on a
 * platform bitmap and converted to a pixmap. Every child widget gets an object name.
 */
#include "streuwerk/windows/AboutBox.h"

#include "platform/Appearance.h"
#include "platform/Canvas.h"
#include "platform/ScreenReader.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace streuwerk {

namespace {

// A 32 x 32 picture: a nucleus and one alpha path bent away from it.
QPixmap scatteringIcon() {
    platform::Bitmap icon(32, 32);
    platform::Canvas& c = icon.canvas;
    c.brush.color = platform::clSilver;
    // A clear pen fills the silver background without drawing an outline.
    c.pen.style = platform::PenStyle::Clear;
    c.rectangle(0, 0, 32, 32);
    c.pen.style = platform::PenStyle::Solid;
    c.pen.color = platform::clBlue;
    // The blue polyline runs right, then bends upward to the top edge, forming the deflected path.
    c.moveTo(0, 22);
    c.lineTo(12, 22);
    c.lineTo(18, 19);
    c.lineTo(24, 10);
    c.lineTo(28, 0);
    c.pen.color = platform::clRed;
    c.brush.color = platform::clRed;
    // The red disc, below the path's bend, is the nucleus.
    c.ellipse(14, 24, 20, 30);
    return QPixmap::fromImage(icon.image);
}

// Each label uses Arial at the given pixel height, centred horizontally at the top of its
// rectangle. The parent widget owns it.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRect where, int pixels, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = bold;
    platform::applyFont(label, font);
    label->setGeometry(where);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : CenteredDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informations"));
    // A size of 305 × 230 holds the panel (x 4..301, y 4..180) and the button (y 188..220).
    setFixedSize(305, 230);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(4, 4, 297, 176);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(scatteringIcon());
    picture->setGeometry(132, 10, 32, 32);
    // The icon has no text of its own, so it gets a name and a description for screen readers.
    platform::nameForScreenReader(picture, QStringLiteral("Program icon"),
                                  QStringLiteral("A nucleus and the path of one alpha particle bent away from it."));
    addLabel(panel, QStringLiteral("ProductName"), QStringLiteral("Streuwerk"), QRect(8, 50, 281, 30), 24, true);
    addLabel(panel, QStringLiteral("Version"), QStringLiteral("Version 1.0"), QRect(8, 88, 281, 18), 13, true);
    QLabel* comment = addLabel(panel, QStringLiteral("Comments"),
                               QStringLiteral("A program for simulationg the scattering experiment of Streuwerk "),
                               QRect(24, 116, 249, 44), 13, false);
    // Only the comment label wraps, inside its 44-pixel-high box.
    comment->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As the default button, Enter accepts the dialog.
    ok->setDefault(true);
    ok->setGeometry(112, 188, 81, 32);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace streuwerk
