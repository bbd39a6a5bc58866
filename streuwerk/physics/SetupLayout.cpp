#include "streuwerk/physics/SetupLayout.h"

#include <algorithm>

namespace streuwerk {

SetupLayout::SetupLayout(int width, int height)
    : width(width),
      height(height),
      centerX(width / 2),
      centerY(height / 2),
      screenRadius(std::min(centerX, centerY) - 10) {}

QRect SetupLayout::screenShape() const {
    // No size below zero: the shape of a tiny window is empty.
    return QRect(centerX - screenRadius, centerY - screenRadius / 2 - 10, std::max(0, 2 * screenRadius),
                 std::max(0, screenRadius + 20));
}

}  // namespace streuwerk
