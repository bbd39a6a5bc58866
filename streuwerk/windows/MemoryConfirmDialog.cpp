/*
 * Builds a fixed-size confirmation dialog laid out by absolute positions. Four labels in a sunken
 * box ask whether the data should go into memory 1 and warn that its old content is lost, and
 * three buttons sit along the bottom. OK accepts and Cancel rejects; HelpBtn is connected to
 * nothing here.
 */
#include "streuwerk/windows/MemoryConfirmDialog.h"

#include "platform/Appearance.h"
#include "platform/Label.h"

#include <QFrame>
#include <QPushButton>

namespace streuwerk {

namespace {

platform::Label* frameLine(QWidget* frame, const QString& name, const QString& text, int top) {
    auto* label = new platform::Label(text, frame, name);
    // x = 12 is measured from the frame, not from the dialog.
    label->move(12, top);
    return label;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    // Every button shares y = 128 and a 90 × 28 size; only the left edge differs.
    platform::place(pushButton, left, 128, 90, 28);
    return pushButton;
}

}  // namespace

MemoryConfirmDialog::MemoryConfirmDialog(QWidget* parent) : CenteredDialog(parent) {
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(QStringLiteral("Daten -> Spektrum 1"));
    // The frame spans x 8 to 462 and y 8 to 118, leaving 8 px at each side and room for the
    // buttons below it.
    setFixedSize(470, 166);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    platform::place(bevel, 8, 8, 454, 110);

    Label1 =
        frameLine(bevel, QStringLiteral("Label1"), QStringLiteral("Sind sie sicher, daß sie die Daten in den"), 12);
    Label2 = frameLine(bevel, QStringLiteral("Label2"), QStringLiteral("Speicher 1"), 34);
    platform::Font bold;
    bold.bold = true;
    // Only Label2 is bold, setting off the memory's name within the sentence.
    platform::applyFont(Label2, bold);
    Label3 = frameLine(bevel, QStringLiteral("Label3"), QStringLiteral("übertragen wollen?"), 56);
    Label4 = frameLine(bevel, QStringLiteral("Label4"),
                       QStringLiteral("Vorher im Speicher 1 vorhandene Daten gehen dadurch verloren"), 82);

    // Left edges 93, 190 and 287 are 97 apart; the row ends at 377, leaving 93 px on each side of
    // the 470-wide dialog.
    OKBtn = button(this, QStringLiteral("OKBtn"), QStringLiteral("OK"), 93);
    // The default button is the one Enter presses.
    OKBtn->setDefault(true);
    CancelBtn = button(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), 190);
    HelpBtn = button(this, QStringLiteral("HelpBtn"), QStringLiteral("Help"), 287);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace streuwerk
