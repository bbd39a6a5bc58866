#pragma once

#include "platform/Colors.h"

#include <QFrame>
#include <QString>
#include <functional>

class QGroupBox;
class QPushButton;

namespace platform {
class Edit;
class ScrollBar;
}  // namespace platform

namespace streuwerk {

class TrajectoryWindow;

// The trajectory tool panel, object "SpeedPanel": impact parameter, energy, circle radius and
// charge, the shot buttons, erase and zoom. Its handlers drive the
// trajectory window.
class TrajectoryPanel : public QFrame {
    Q_OBJECT
public:
    explicit TrajectoryPanel(QWidget* parent = nullptr);

    // What the panel needs from the main window.
    std::function<TrajectoryWindow*()> trajectoryWindow;
    std::function<bool()> trajectoryModeChecked;
    std::function<void(const QString& text, platform::TColor color)> showStatus;
    std::function<void()> repaintMainWindow;

    // Sets up the view; does nothing outside trajectory mode.
    void koordinatensystem();

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar9Change();
    void BitBtn3Click();  // single shot
    void BitBtn4Click();  // family of 21 paths
    void BitBtn5Click();  // erase
    void BitBtn1Click();  // zoom in
    void BitBtn2Click();  // zoom out

    // Timer steps 1, 3 and 4.
    void advanceShot();
    void followDrag();
    void startRequestedShot();

    // Hints of the six controls of the shot start.
    void setHintsShown(bool shown);

    static constexpr int kHeight = 81;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    platform::Edit* Edit1 = nullptr;
    platform::ScrollBar* ScrollBar1 = nullptr;
    platform::Edit* Edit2 = nullptr;
    platform::ScrollBar* ScrollBar2 = nullptr;
    platform::Edit* Edit3 = nullptr;
    platform::ScrollBar* ScrollBar3 = nullptr;
    platform::Edit* Edit8 = nullptr;
    platform::ScrollBar* ScrollBar9 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Names and descriptions a screen reader gives the controls.
    void nameForScreenReaders();
    TrajectoryWindow* window() const { return trajectoryWindow ? trajectoryWindow() : nullptr; }
    void status(const QString& text, platform::TColor color);
    void applyZoom();
};

}  // namespace streuwerk
