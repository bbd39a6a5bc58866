#pragma once

#include "streuwerk/windows/CenteredDialog.h"

namespace streuwerk {

// The "Informations" box, dialog object "AboutBox": picture, product name, version and purpose.
class AboutDialog : public CenteredDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace streuwerk
