#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QRect>

// Reading the pictures that the windows draw.
namespace testsupport {

inline platform::TColor pixelAt(const QImage& image, int x, int y) { return platform::fromQRgb(image.pixel(x, y)); }

// Pixels of `color` in `area` (the whole picture when `area` is null).
inline int countColor(const QImage& image, platform::TColor color, QRect area = QRect()) {
    area = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += pixelAt(image, x, y) == color;
    return count;
}

}  // namespace testsupport
