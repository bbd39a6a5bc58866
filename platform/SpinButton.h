#pragma once

#include <QWidget>
class QToolButton;

namespace platform {

// A pair of small up/down buttons stacked vertically; holding one repeats
// its click.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr, const QString& name = QString());

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // The halves take no keyboard focus; the Up and Down keys in `field`
    // (the value they step) press them instead, while they are enabled.
    void stepWithArrowKeysOf(QWidget* field);

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QWidget* field_ = nullptr;
};

}  // namespace platform
