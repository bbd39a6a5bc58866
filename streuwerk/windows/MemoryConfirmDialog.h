#pragma once

#include "streuwerk/windows/CenteredDialog.h"

class QPushButton;

namespace platform {
class Label;
}

namespace streuwerk {

// Dialog object "BtnBottomDlg": asks before a data memory that holds data is overwritten.
class MemoryConfirmDialog : public CenteredDialog {
    Q_OBJECT
public:
    explicit MemoryConfirmDialog(QWidget* parent = nullptr);

    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;  // the memory's name
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;  // the warning
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};

}  // namespace streuwerk
