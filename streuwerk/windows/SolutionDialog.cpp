/*
 * Builds the fixed-size solution dialog: a large bold verdict line, two lines naming the memory,
 * the true charge in large bold, four lines of advice to simulate longer, and an OK button that
 * accepts the dialog. The advice lines start hidden. setHintShown switches all four together, and
 * hintShown reads the state back from the first of them.
 */
#include "streuwerk/windows/SolutionDialog.h"

#include "platform/Appearance.h"
#include "platform/Label.h"

#include <QPushButton>

namespace streuwerk {

namespace {

// Returns a new Font by value on each call; the verdict and the charge label both use it.
platform::Font largeBold() {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = 27;
    font.bold = true;
    return font;
}

// Creates a label parented to the dialog at left, top and hands back the pointer, which the caller
// keeps in a member.
platform::Label* line(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* label = new platform::Label(text, parent, name);
    label->move(left, top);
    return label;
}

}  // namespace

SolutionDialog::SolutionDialog(QWidget* parent) : CenteredDialog(parent) {
    setObjectName(QStringLiteral("Loesung"));
    setWindowTitle(QStringLiteral("Lösung"));
    setFixedSize(320, 270);

    Label4 = line(this, QStringLiteral("Label4"), QStringLiteral("Richtig"), 110, 10);
    platform::applyFont(Label4, largeBold());
    Label1 = line(this, QStringLiteral("Label1"), QStringLiteral("Die Kernladungszahl der zu Speicher 1"), 20, 56);
    Label2 = line(this, QStringLiteral("Label2"), QStringLiteral("gehörigen Daten war:"), 20, 74);
    Label3 = line(this, QStringLiteral("Label3"), QStringLiteral("79"), 140, 96);
    platform::applyFont(Label3, largeBold());
    Label5 =
        line(this, QStringLiteral("Label5"), QStringLiteral("Sie haben zwar richtig gerechnet, allerdings"), 20, 140);
    Label6 =
        line(this, QStringLiteral("Label6"), QStringLiteral("wichen die simulierten Daten zu sehr von den"), 20, 158);
    Label7 =
        line(this, QStringLiteral("Label7"), QStringLiteral("theoretischen ab. Simulieren Sie deshalb das"), 20, 176);
    Label8 = line(this, QStringLiteral("Label8"), QStringLiteral("nächste Mal länger!"), 20, 194);
    // The dialog starts without the advice, showing only the verdict and the true charge.
    setHintShown(false);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    platform::place(OKBtn, 115, 230, 90, 28);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void SolutionDialog::setHintShown(bool shown) {
    for (platform::Label* label : hintLines())
        label->setVisible(shown);
}

// Only Label5 is read. This stands for all four lines as long as they are switched together
// through setHintShown. isHidden is used rather than isVisible, so the answer holds before the
// dialog itself is shown.
bool SolutionDialog::hintShown() const { return !Label5->isHidden(); }

}  // namespace streuwerk
