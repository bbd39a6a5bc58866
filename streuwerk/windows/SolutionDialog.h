#pragma once

#include "streuwerk/windows/CenteredDialog.h"

#include <array>

class QPushButton;

namespace platform {
class Label;
}

namespace streuwerk {

// Dialog object "Loesung": tells the student whether the estimated charge was right, and the truth.
class SolutionDialog : public CenteredDialog {
    Q_OBJECT
public:
    explicit SolutionDialog(QWidget* parent = nullptr);

    // Label5..Label8: the advice to simulate longer.
    void setHintShown(bool shown);
    bool hintShown() const;

    platform::Label* Label4 = nullptr;  // "Richtig" or "Falsch"
    platform::Label* Label1 = nullptr;  // names the memory
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;  // the true charge
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label8 = nullptr;
    QPushButton* OKBtn = nullptr;

private:
    std::array<platform::Label*, 4> hintLines() const { return {Label5, Label6, Label7, Label8}; }
};

}  // namespace streuwerk
