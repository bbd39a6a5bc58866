/*
 * Makes the dialog modal when it is built and, before each show, centres its frame on the primary
 * screen; with no primary screen it keeps its position.
 */
#include "streuwerk/windows/CenteredDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace streuwerk {

CenteredDialog::CenteredDialog(QWidget* parent) : QDialog(parent) { setModal(true); }

void CenteredDialog::showEvent(QShowEvent* event) {
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace streuwerk
