/*
 * Declares the dot-intensity |Psi|^2 window with its create, clear and paint entry points.
 */
#pragma once

#include "platform/MdiForm.h"

namespace orbivis {

class TForm1 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormPaint();
};

}  // namespace orbivis
