#pragma once

#include <QDialog>

namespace streuwerk {

// A modal dialog that shows itself centred on the screen.
class CenteredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CenteredDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace streuwerk
