/*
 * Reports the primary screen's full size in pixels, or 640 by 480 while no primary screen is
 * known.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 640;
}

int screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 480;
}

}  // namespace platform
