#pragma once

#include <QFrame>

class QPushButton;

namespace platform {
class Edit;
class Label;
class RadioGroup;
class SpinButton;
}

namespace streuwerk {

// The animation tool panel: activity of the source, the scintillation
// choice and the start button.
class TAnimationPanel : public QFrame {
    Q_OBJECT
public:
    explicit TAnimationPanel(QWidget* parent = nullptr);

    static constexpr int kHeight = 58;

    platform::Label* Label4 = nullptr;
    platform::Edit* Edit4 = nullptr;
    platform::SpinButton* SpinButton1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    platform::Label* Label2 = nullptr;
};

}  // namespace streuwerk
