#pragma once

#include <QIcon>

namespace streuwerk {

// The small pictures on the trajectory panel's buttons.
class Glyphs {
public:
    static QIcon singleShot();
    static QIcon family();
    static QIcon zoomIn();
    static QIcon zoomOut();
};

}  // namespace streuwerk
