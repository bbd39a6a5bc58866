/*
 * A modal dialog that, each time it is shown, centres its outer frame on the primary screen, or
 * stays where it is when there is no screen.
 */
#include "streuwerk/CenteredDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace streuwerk {

TCenteredDialog::TCenteredDialog(QWidget* parent) : QDialog(parent) { setModal(true); }

void TCenteredDialog::showEvent(QShowEvent* event) {
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace streuwerk
