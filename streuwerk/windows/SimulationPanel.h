#pragma once

#include <QFrame>

class QGroupBox;
class QPushButton;

namespace platform {
class CheckBox;
class Edit;
class Label;
class ScrollBar;
}  // namespace platform

namespace streuwerk {

// The simulation tool panel, object "Panel1": charge of the nucleus, start/stop, erase and
// the unknown-charge check box. The main window handles its events.
class SimulationPanel : public QFrame {
    Q_OBJECT
public:
    explicit SimulationPanel(QWidget* parent = nullptr);

    static constexpr int kHeight = 72;

    QGroupBox* GroupBox2 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Edit* Edit6 = nullptr;
    platform::ScrollBar* ScrollBar6 = nullptr;
    platform::CheckBox* CheckBox1 = nullptr;
    QPushButton* SimulStartStop = nullptr;
    QPushButton* Neu = nullptr;
};

}  // namespace streuwerk
