/*
 * Constructs the spherical-function window with its caption and hint; its create, clear and paint
 * methods do nothing.
 */
#include "orbivis/Kugel.h"

namespace orbivis {

TForm6::TForm6(QWidget* parent) : platform::MdiForm(QStringLiteral("Form6"), parent) {
    setCaption(QStringLiteral("Spherical Function"));
    setHint(QStringLiteral("Spherical Function"));
}

void TForm6::FormCreate() {}
void TForm6::FormLeer() {}
void TForm6::FormLeer2() {}
void TForm6::FormPaint() {}

}  // namespace orbivis
