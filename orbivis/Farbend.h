/*
 * Declares the MDI window for the coloured |Psi|^2 view, with create, clear and paint hooks.
 */
#pragma once

#include "platform/MdiForm.h"

namespace orbivis {

class TForm3 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormPaint();
};

}  // namespace orbivis
