#pragma once

#include "platform/MdiForm.h"

namespace orbivis {

class TForm6 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    void FormLeer2();
    void FormPaint();
};

}  // namespace orbivis
