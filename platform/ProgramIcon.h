#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The sizes (pixels, square) in which each program's icon is drawn, the
// same as those installed into the desktop's icon theme.
inline constexpr int programIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon of a program ("orbivis" or "streuwerk") in all its drawn sizes,
// for the application, its main window, child windows and dialogs; a null
// icon for any other name.
QIcon programIcon(const QString& program);

}  // namespace platform
