/*
 * Declares the MDI window for the 3-D |Psi|^2 view, with create, clear and paint hooks.
 */
#pragma once

#include "platform/MdiForm.h"

namespace orbivis {

class TForm2 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormPaint();
};

}  // namespace orbivis
