#include "orbivis/D3dar.h"

#include "orbivis/ProgramState.h"
#include "platform/Screen.h"

namespace orbivis {

TForm2::TForm2(QWidget* parent) : platform::MdiForm(QStringLiteral("Form2"), parent) {
    setCaption(QStringLiteral("3-dim Representation of |Psi|^2"));
    setHint(QStringLiteral("3-dim Representation"));
}

void TForm2::FormCreate() {
    const int w = platform::screenWidth(), h = state().FreieHoehe;
    setBounds((w * 2) / 3, 0, w / 3 - 5, (h / 3) * 2 - 5);
    setWindowState(platform::WindowState::Minimized);
}

// The relief picture comes with the 3-D view; until then the window stays
// white.
void TForm2::FormLeer() {}
void TForm2::FormPaint() {}

}  // namespace orbivis
