// The canvas on a picture of device pixels (a screen scale above 1): the
// same drawing calls in window units give the same layout at a finer grain.

#include "common/DeviceScale.h"
#include "platform/Canvas.h"
#include "platform/MdiForm.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// The pixels of a picture that are not white.
int inkIn(const QImage& image, const QRect& box) {
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
            count += fromQRgb(image.pixel(x, y)) != clWhite;
    return count;
}

// The 2×2 blocks of device pixels that hold ink, and the mixed ones among
// them: a picture drawn at the window's pixels and doubled has none mixed.
testsupport::BlockCounts blocksOf(const QImage& image) { return testsupport::twoByTwoBlocks(image, toQRgb(clWhite)); }

TEST(CanvasScale, TheBitmapHoldsTheDevicePixelsAndKeepsItsSizeInWindowUnits) {
    for (double scale : {1.0, 1.25, 1.5, 2.0}) {
        Bitmap bitmap;
        bitmap.setSize(200, 120, scale);
        EXPECT_EQ(bitmap.width(), 200) << scale;
        EXPECT_EQ(bitmap.height(), 120) << scale;
        EXPECT_EQ(bitmap.image.width(), int(std::lround(200 * scale))) << scale;
        EXPECT_EQ(bitmap.image.height(), int(std::lround(120 * scale))) << scale;
        EXPECT_DOUBLE_EQ(bitmap.image.devicePixelRatio(), scale);
        EXPECT_DOUBLE_EQ(bitmap.canvas.scale(), scale);
    }
}

// The same drawing at scale 1 and 2: the layout is the same (every shape
// lies where its window pixels are) and lines are as thick as a window
// pixel, but diagonal lines, circles and letters are finer than doubled
// window pixels.
TEST(CanvasScale, ShapesKeepTheirPlaceAndSizeWithFinerDetail) {
    auto drawAll = [](Bitmap& bitmap) {
        Canvas& c = bitmap.canvas;
        c.moveTo(10, 10);
        c.lineTo(90, 47);  // a diagonal
        c.moveTo(10, 60);
        c.lineTo(90, 60);  // a horizontal line
        c.brush.style = BrushStyle::Clear;
        c.ellipse(100, 10, 160, 70);
        c.font.size = 10;
        c.textOut(20, 75, QStringLiteral("r [a0] 24"));
    };
    Bitmap one, two;
    one.setSize(180, 100);
    two.setSize(180, 100, 2.0);
    drawAll(one);
    drawAll(two);

    // Every device pixel with ink lies in or next to a window pixel with
    // ink at scale 1 (text is allowed a little more room).
    int strays = 0;
    for (int y = 0; y < two.image.height(); ++y)
        for (int x = 0; x < two.image.width(); ++x)
            if (fromQRgb(two.image.pixel(x, y)) != clWhite) {
                // Letters at the device size differ from doubled ones by a pixel or two.
                const int room = y / 2 >= 75 ? 2 : 1;
                strays += inkIn(one.image, QRect(x / 2 - room, y / 2 - room, 2 * room + 1, 2 * room + 1)) == 0;
            }
    EXPECT_EQ(strays, 0);

    // The horizontal line: two device rows from x = 20 to 179, the end
    // pixel left out as at scale 1.
    EXPECT_EQ(inkIn(two.image, QRect(20, 120, 160, 2)), 160 * 2);
    EXPECT_EQ(inkIn(two.image, QRect(180, 118, 4, 6)), 0);

    const testsupport::BlockCounts blocks = blocksOf(two.image);
    ASSERT_GT(blocks.inked, 100);
    EXPECT_GT(blocks.mixed * 4, blocks.inked) << "diagonals, circles and letters are not doubled pixels";
    QImage doubled(one.image.size() * 2, QImage::Format_RGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, one.image.pixel(x / 2, y / 2));
    EXPECT_EQ(blocksOf(doubled).mixed, 0) << "the check itself";
}

TEST(CanvasScale, TextIsDrawnAtTheFontsDeviceSizeAndMeasuredInWindowUnits) {
    Bitmap one, two;
    one.setSize(200, 40);
    two.setSize(200, 40, 2.0);
    for (Bitmap* bitmap : {&one, &two}) {
        bitmap->canvas.font.size = 12;
        bitmap->canvas.textOut(5, 5, QStringLiteral("Scale of Colors"));
    }
    EXPECT_EQ(two.canvas.textWidth(QStringLiteral("Scale of Colors")),
              one.canvas.textWidth(QStringLiteral("Scale of Colors")));
    EXPECT_EQ(two.canvas.penPos(), one.canvas.penPos());
    // About four times the ink, and letters of their own shape at device size.
    const int inkOne = inkIn(one.image, one.image.rect()), inkTwo = inkIn(two.image, two.image.rect());
    EXPECT_GT(inkTwo, 2 * inkOne);
    EXPECT_LT(inkTwo, 6 * inkOne);
    const testsupport::BlockCounts blocks = blocksOf(two.image);
    EXPECT_GT(blocks.mixed * 2, blocks.inked);
}

TEST(CanvasScale, BoxesStayInsideTheirDeviceBoxAndXorTwiceRestores) {
    for (double scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        Bitmap bitmap;
        bitmap.setSize(60, 60, scale);
        Canvas& c = bitmap.canvas;
        c.brush.color = clBlue;
        c.rectangle(10, 10, 30, 40);
        c.ellipse(32, 5, 55, 30);
        c.arc(32, 32, 55, 55, 55, 43, 32, 43);  // the upper half
        const QRect rectBox(int(std::lround(10 * scale)), int(std::lround(10 * scale)), int(std::lround(20 * scale)),
                            int(std::lround(30 * scale)));
        const QRect ellipseBox(int(std::lround(32 * scale)), int(std::lround(5 * scale)),
                               int(std::lround(55 * scale)) - int(std::lround(32 * scale)),
                               int(std::lround(30 * scale)) - int(std::lround(5 * scale)));
        // Filled and outlined inside their boxes, nothing outside.
        EXPECT_EQ(inkIn(bitmap.image, rectBox), rectBox.width() * rectBox.height());
        const int all = inkIn(bitmap.image, bitmap.image.rect());
        const int lowerHalfOfArcBox =
            inkIn(bitmap.image, QRect(int(std::lround(32 * scale)), int(std::lround(44 * scale)),
                                      int(std::lround(23 * scale)), int(std::lround(11 * scale))));
        EXPECT_EQ(lowerHalfOfArcBox, 0) << "the arc runs over the top only";
        EXPECT_EQ(all - inkIn(bitmap.image, rectBox) - inkIn(bitmap.image, ellipseBox) -
                      inkIn(bitmap.image, QRect(int(std::lround(32 * scale)), int(std::lround(32 * scale)),
                                                int(std::lround(23 * scale)), int(std::lround(12 * scale)))),
                  0);

        // XOR: the same shapes twice leave the picture as it was.
        const QImage before = bitmap.image;
        c.pen.mode = PenMode::Xor;
        c.pen.color = clWhite;
        for (int pass = 0; pass < 2; ++pass) {
            c.rectangle(5, 5, 50, 50);
            c.ellipse(8, 8, 45, 40);
            c.moveTo(0, 59);
            c.lineTo(59, 3);
        }
        EXPECT_EQ(bitmap.image, before);
    }
}

TEST(CanvasScale, ADottedPenKeepsItsDotsAsLongAsInWindowPixels) {
    Bitmap bitmap;
    bitmap.setSize(40, 10, 2.0);
    Canvas& c = bitmap.canvas;
    c.pen.style = PenStyle::Dot;
    c.moveTo(0, 2);
    c.lineTo(36, 2);
    // Six device pixels on, six off, two rows thick.
    std::vector<bool> row;
    for (int x = 0; x < 72; ++x)
        row.push_back(fromQRgb(bitmap.image.pixel(x, 4)) != clWhite);
    for (int x = 0; x < 72; ++x) {
        EXPECT_EQ(row[std::size_t(x)], (x / 6) % 2 == 0) << x;
        EXPECT_EQ(fromQRgb(bitmap.image.pixel(x, 5)) != clWhite, row[std::size_t(x)]) << x;
    }
}

// A window shows a picture of device pixels over its whole client area,
// not its top-left part at double size.
TEST(FormPicture, APictureOfDevicePixelsFillsTheClientArea) {
    platform::MdiForm form(QStringLiteral("Form9"));
    form.resize(100, 50);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(toQRgb(clRed));
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            picture.setPixel(x, y, toQRgb(clBlue));
    picture.setDevicePixelRatio(2.0);
    form.picture = picture;
    const QImage shown = form.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(100, 50));
    EXPECT_EQ(fromQRgb(shown.pixel(10, 40)), clRed);
    EXPECT_EQ(fromQRgb(shown.pixel(45, 10)), clRed);
    EXPECT_EQ(fromQRgb(shown.pixel(55, 10)), clBlue);
    EXPECT_EQ(fromQRgb(shown.pixel(95, 45)), clBlue);
}

}  // namespace
