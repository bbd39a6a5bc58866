#include "orbivis/Pktdi.h"

namespace orbivis {

TForm1::TForm1(QWidget* parent) : platform::MdiForm(QStringLiteral("Form1"), parent) {
    setCaption(QStringLiteral("Dot Intensity Representation of |Psi|^2"));
    setHint(QStringLiteral("Dot Intensity Representation"));
    setColor(qRgb(0, 0, 0));
}

void TForm1::FormCreate() {}
void TForm1::FormLeer() {}
void TForm1::FormPaint() {}

}  // namespace orbivis
