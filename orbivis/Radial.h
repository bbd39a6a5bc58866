/*
 * Declares an MDI child form with a create step, two clearing steps and three painting steps, one
 * per plotted quantity.
 */
#pragma once

#include "platform/MdiForm.h"

namespace orbivis {

class TForm5 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormLeer2();
    void FormPaint();   // R^2
    void FormPaint2();  // r^2 R^2
    void FormPaint3();  // R
};

}  // namespace orbivis
