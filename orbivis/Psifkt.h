#pragma once

#include "platform/MdiForm.h"

class QLabel;
class QPlainTextEdit;

namespace orbivis {

class TForm4 : public platform::MdiForm {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormCreate();
    void FormLeer();
    // The formula step of a redraw pass: shows the picture `name` (n < 5)
    // or the note for larger n; `resize` sizes the window to it.
    void ShowFormula(const QString& name, bool resize);
};

}  // namespace orbivis
