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

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace platform
