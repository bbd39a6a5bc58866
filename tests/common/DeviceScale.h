#pragma once
// What the tests of pictures at a screen's device pixels share: the scale
// the test command asked for, the 2×2 blocks of device pixels that hold
// something other than the background (a picture drawn at window pixels
// and doubled has every such block of one colour), and the pictures of a
// print at twice the screen's device pixels.

#include "platform/MdiForm.h"
#include "platform/PrintToFit.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// QT_SCALE_FACTOR as the test command set it; 1 without it.
inline double requestedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

struct BlockCounts {
    int inked = 0;  // blocks with a pixel not of the background
    int mixed = 0;  // of those, blocks not of one colour
    double mixedShare() const { return inked ? double(mixed) / inked : 0.0; }
};

inline BlockCounts twoByTwoBlocks(const QImage& picture, QRgb background) {
    BlockCounts blocks;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb a = picture.pixel(x, y), b = picture.pixel(x + 1, y), c = picture.pixel(x, y + 1),
                       d = picture.pixel(x + 1, y + 1);
            if (a == background && b == background && c == background && d == background)
                continue;
            ++blocks.inked;
            blocks.mixed += !(a == b && b == c && c == d);
        }
    return blocks;
}

// Expects `picture` to hold `form`'s client area at `scale` device pixels
// to a window unit, and to know that ratio.
inline void expectClientAtScale(const platform::MdiForm& form, const QImage& picture, double scale) {
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
    EXPECT_EQ(picture.width(), int(std::lround(form.clientWidth() * scale)));
    EXPECT_EQ(picture.height(), int(std::lround(form.clientHeight() * scale)));
}

// Prints `client` (a main window's client area) at twice the screen's
// device pixels and gives each form's picture in the print by its object
// name, less its last column and row, which the rounding may take from the
// frame.
inline std::map<std::string, QImage> printedPictures(QWidget* client, const std::vector<platform::MdiForm*>& forms) {
    const double scale = 2.0 * requestedScale();
    const QImage page = platform::printImage(
        client, QSize(int(std::lround(client->width() * scale)), int(std::lround(client->height() * scale))));
    std::map<std::string, QImage> pictures;
    if (page.devicePixelRatio() != scale)
        return pictures;  // no page at that scale: every lookup finds nothing
    for (platform::MdiForm* form : forms) {
        const QPoint at = form->mapTo(client, QPoint(0, 0));
        pictures[form->objectName().toStdString()] =
            page.copy(int(std::lround(at.x() * scale)), int(std::lround(at.y() * scale)), form->picture.width() * 2 - 2,
                      form->picture.height() * 2 - 2);
    }
    return pictures;
}

// Whether `printed` is `screen` with every pixel doubled, but for a few.
inline bool isDoubled(const QImage& printed, const QImage& screen) {
    long same = 0, compared = 0;
    for (int y = 0; y + 1 < screen.height() && 2 * y < printed.height(); ++y)
        for (int x = 0; x + 1 < screen.width() && 2 * x < printed.width(); ++x) {
            ++compared;
            same += printed.pixel(2 * x, 2 * y) == screen.pixel(x, y);
        }
    return compared > 0 && same >= compared * 99 / 100;
}

}  // namespace testsupport
