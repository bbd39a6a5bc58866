#pragma once

#include "streuwerk/CenteredDialog.h"

namespace streuwerk {

// The "Informations" box: picture, product name, version and purpose.
class TAboutBox : public TCenteredDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace streuwerk
