#pragma once

#include <QFrame>
#include <functional>

class QPushButton;

namespace platform {
class Edit;
class Label;
class RadioGroup;
class SpinButton;
}  // namespace platform

namespace streuwerk {

class ScintillationScreen;
class AnimationWindow;

// The animation tool panel, object "Panel3": activity of the source, the scintillation
// choice and the start button.
class AnimationPanel : public QFrame {
    Q_OBJECT
public:
    explicit AnimationPanel(QWidget* parent = nullptr);

    static constexpr int kHeight = 58;

    // Start and stop of the animation.
    void BitBtn6Click();
    // One step of the activity down (weaker) or up (higher).
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    // A new scintillation choice redraws both pictures.
    void RadioGroup1Click();
    // "remain" is chosen.
    bool flashesRemain() const;

    // The animation windows, null outside the animation mode.
    std::function<AnimationWindow*()> setupWindow;
    std::function<ScintillationScreen*()> screenWindow;

    platform::Label* Label4 = nullptr;
    platform::Edit* Edit4 = nullptr;
    platform::SpinButton* SpinButton1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    platform::Label* Label2 = nullptr;

private:
    // Both pictures say the activity and whether the animation runs.
    void announceToPictures();
};

}  // namespace streuwerk
