/*
 * Builds a fixed 305 x 250 px information dialog from absolutely placed widgets: a sunken frame
 * holding the atom icon, the product name, the version, a word-wrapped purpose line and a block of
 * credits, with an OK button below the frame that accepts the dialog. Two local helpers keep the
 * label code short: arialBold describes a bold Arial font of a given pixel height, and addLabel
 * creates a named label on a parent, applies a font and sets its geometry. Every widget is created
 * with a Qt parent, so the dialog deletes them all with itself.
 */
#include "orbivis/windows/AboutBox.h"

#include "orbivis/windows/AtomPicture.h"
#include "platform/Appearance.h"
#include "platform/ScreenReader.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace orbivis {

namespace {

// Only the product name (19 px) and the version (13 px) use this font; the other texts use the
// default face at 13 px.
platform::Font arialBold(int pixels) {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = true;
    return font;
}

// The label is returned so that callers can still set alignment or word wrap after placing it.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRect where, const platform::Font& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    platform::applyFont(label, font);
    label->setGeometry(where);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Informations"));
    setFixedSize(305, 250);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // The frame spans y 4 to 205, so the OK button at y 210 sits below it inside the 250 px
    // height.
    panel->setGeometry(4, 4, 295, 201);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // The pixmap is drawn at 32 x 32, the same size as the label's geometry, so it is not clipped
    // or padded.
    icon->setPixmap(atomPicture(32, 32));
    icon->setGeometry(54, 8, 32, 32);
    // A pixmap label has no text, so it gets a name and a description for screen readers.
    platform::nameForScreenReader(icon, QStringLiteral("Program icon"),
                                  QStringLiteral("An atom: a nucleus with an electron orbit around it."));
    addLabel(panel, QStringLiteral("ProductName"), QStringLiteral("Orbivis"), QRect(94, 14, 180, 24), arialBold(19));
    addLabel(panel, QStringLiteral("Version"), QStringLiteral("Version 1.0"), QRect(118, 52, 120, 16), arialBold(13));
    platform::Font plain;
    plain.pixelHeight = 13;
    QLabel* comment = addLabel(panel, QStringLiteral("Comments"),
                               QStringLiteral("A program for understanding the atomic model of wave mechanics"),
                               QRect(37, 76, 221, 36), plain);
    // Word wrap is needed because the sentence is longer than the 221 px width; the 36 px height
    // holds two lines.
    comment->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    comment->setWordWrap(true);
    // The credits are split by explicit newlines, so no word wrap is set for them.
    QLabel* credits = addLabel(panel, QStringLiteral("Copyright"),
                               QStringLiteral("Physics teaching software\n"
                                              "Wave functions of hydrogen-like atoms\n"
                                              "n = 1 ... 20, any particle pair\n"
                                              "Built with Qt"),
                               QRect(8, 118, 279, 76), plain);
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    ok->setGeometry(116, 210, 81, 35);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orbivis
