/*
 * Constructs the wave-function window with caption and hint; FormCreate, FormLeer and ShowFormula
 * do nothing here.
 */
#include "orbivis/Psifkt.h"

namespace orbivis {

TForm4::TForm4(QWidget* parent) : platform::MdiForm(QStringLiteral("Form4"), parent) {
    setCaption(QStringLiteral("Psi: Wave Function"));
    setHint(QStringLiteral("Psi: Wave Function"));
}

void TForm4::FormCreate() {}
void TForm4::FormLeer() {}
void TForm4::ShowFormula(const QString&, bool) {}

}  // namespace orbivis
