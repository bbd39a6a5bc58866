/*
 * Sets up the child form named Form5 with its caption and hint; its create, clearing and painting
 * entry points have empty bodies.
 */
#include "orbivis/Radial.h"

namespace orbivis {

TForm5::TForm5(QWidget* parent) : platform::MdiForm(QStringLiteral("Form5"), parent) {
    setCaption(QStringLiteral("Radial Function"));
    setHint(QStringLiteral("Radial Function"));
}

void TForm5::FormCreate() {}
void TForm5::FormLeer() {}
void TForm5::FormLeer2() {}
void TForm5::FormPaint() {}
void TForm5::FormPaint2() {}
void TForm5::FormPaint3() {}

}  // namespace orbivis
