#include "orbivis/Farbend.h"

#include "orbivis/ProgramState.h"
#include "platform/Screen.h"

namespace orbivis {

TForm3::TForm3(QWidget* parent) : platform::MdiForm(QStringLiteral("Form3"), parent) {
    setCaption(QStringLiteral("Colored Representation of |Psi|^2"));
    setHint(QStringLiteral("Colored Representation"));
    setColor(qRgb(0, 0, 0));
}

void TForm3::FormCreate() {
    const int w = platform::screenWidth(), h = state().FreieHoehe;
    setBounds(w / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    setWindowState(platform::WindowState::Minimized);
}

// The false-colour picture comes with the colored view; until then the
// window stays black.
void TForm3::FormLeer() {}
void TForm3::FormPaint() {}

}  // namespace orbivis
