/*
 * Tests the Canvas pixel by pixel on small white Bitmaps. They check which pixels lines,
 * rectangles, ellipses and arcs cover, how the Xor and Mask pen modes and the dotted and clear
 * pens combine with what is already there, and how text, the Symbol face, copyRect and clipping
 * behave. The free functions linePixels and ellipsePixels return the pixel lists that the canvas
 * draws. The tests check those lists for shape and then compare them with the drawn image. Any
 * pixel that is not white counts as ink.
 */
#include "platform/Canvas.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test gets its own 20×20 bitmap. isSet relies on a new bitmap being all white, which the
// counts below confirm: a single line leaves exactly 6 pixels set.
class CanvasTest : public ::testing::Test {
protected:
    Bitmap bitmap{20, 20};
    Canvas& canvas = bitmap.canvas;

    bool isSet(int x, int y) const { return bitmap.canvas.pixel(x, y) != clWhite; }
    int countSet() const {
        int count = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                count += isSet(x, y);
        return count;
    }
};

// (2,3) to (8,3) sets x = 2..7, six pixels, and leaves out the end. The pen still ends on (8,3),
// so a following lineTo starts there and the shared point is drawn only once.
TEST_F(CanvasTest, LineLeavesOutItsEndPoint) {
    canvas.moveTo(2, 3);
    canvas.lineTo(8, 3);
    for (int x = 2; x < 8; ++x)
        EXPECT_TRUE(isSet(x, 3)) << x;
    EXPECT_FALSE(isSet(8, 3));
    EXPECT_EQ(countSet(), 6);
    EXPECT_EQ(canvas.penPos(), QPoint(8, 3));

    canvas.moveTo(0, 10);
    canvas.lineTo(5, 15);  // diagonal: (0,10)..(4,14)
    EXPECT_TRUE(isSet(4, 14));
    EXPECT_FALSE(isSet(5, 15));
}

// The count is the larger of |dx| and |dy|. For example, (0,0)→(10,3) gives 10 and (5,5)→(5,0)
// gives 5. A zero-length line gives no pixels. Swapping the ends keeps the count, each list starts
// at a, and each step moves at most one pixel on each axis.
TEST_F(CanvasTest, LineTableOfSlopesCoversEachStepOnce) {
    struct Case {
        QPoint a, b;
        int pixels;
    };
    const Case cases[] = {{{0, 0}, {0, 0}, 0},   {{0, 0}, {10, 3}, 10}, {{10, 3}, {0, 0}, 10},
                          {{3, 0}, {0, 10}, 10}, {{0, 10}, {3, 0}, 10}, {{5, 5}, {5, 0}, 5}};
    for (const Case& c : cases) {
        const auto pixels = linePixels(c.a, c.b);
        ASSERT_EQ(int(pixels.size()), c.pixels);
        if (!pixels.empty()) {
            EXPECT_EQ(pixels.front(), c.a);
        }
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            EXPECT_LE(std::abs(pixels[i].x() - pixels[i - 1].x()), 1);
            EXPECT_LE(std::abs(pixels[i].y() - pixels[i - 1].y()), 1);
        }
    }
}

TEST_F(CanvasTest, RectangleIsRightAndBottomExclusive) {
    canvas.brush.color = clRed;
    // The box covers x = 2..5 and y = 2..4, which is 4×3 = 12 pixels. The outer ring of 10 is the
    // black outline and only (3,3) and (4,3) take the red brush.
    canvas.rectangle(2, 2, 6, 5);
    EXPECT_EQ(canvas.pixel(2, 2), clBlack);
    EXPECT_EQ(canvas.pixel(5, 4), clBlack);
    EXPECT_EQ(canvas.pixel(3, 3), clRed);
    EXPECT_FALSE(isSet(6, 2));
    EXPECT_FALSE(isSet(2, 5));
    EXPECT_EQ(countSet(), 12);
}

TEST_F(CanvasTest, EllipseCoversItsBoxWithoutRightColumnAndBottomRow) {
    canvas.brush.style = BrushStyle::Clear;
    // The box 0..10 is drawn on 0..9 on both axes. With a clear brush only the outline is set, and
    // it is mirror-symmetric about x = 4.5.
    canvas.ellipse(0, 0, 10, 10);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (isSet(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 9);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, 9);
    EXPECT_FALSE(isSet(5, 5));  // clear brush leaves the inside
    // Symmetric outline.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(isSet(x, y), isSet(9 - x, y)) << x << "," << y;
}

// Neighbouring outline points step at most one pixel on each axis. Sorting by row, then column,
// lets adjacent_find catch a repeated point, and binary_search with the same order checks that no
// interior pixel is also on the outline. Even a 1×1 box must give a non-empty outline.
TEST_F(CanvasTest, EllipseOutlineIsAClosedConnectedPathWithoutRepeats) {
    for (const QRect box :
         {QRect(0, 0, 10, 10), QRect(1, 2, 15, 6), QRect(0, 0, 7, 7), QRect(3, 3, 40, 11), QRect(0, 0, 1, 1)}) {
        const EllipsePixels pixels =
            ellipsePixels(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        auto outline = pixels.outline;
        ASSERT_FALSE(outline.empty());
        for (std::size_t i = 1; i < outline.size(); ++i) {
            EXPECT_LE(std::abs(outline[i].x() - outline[i - 1].x()), 1) << i;
            EXPECT_LE(std::abs(outline[i].y() - outline[i - 1].y()), 1) << i;
        }
        std::sort(outline.begin(), outline.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        EXPECT_EQ(std::adjacent_find(outline.begin(), outline.end()), outline.end());
        for (const QPoint& p : pixels.interior)
            EXPECT_FALSE(std::binary_search(outline.begin(), outline.end(), p, [](QPoint a, QPoint b) {
                return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
            }));
    }
}

TEST_F(CanvasTest, XorTwiceRestoresAndMaskAnds) {
    canvas.brush.color = clAqua;  // 0xFFFF00
    // The whole picture is filled with aqua. (8,2) lies on the ellipse's top row, so the first Xor
    // pass leaves aqua^yellow there. Drawing the same ellipse and line again XORs each pixel a
    // second time and restores the copy exactly.
    canvas.rectangle(0, 0, 20, 20);
    const QImage before = bitmap.image.copy();
    canvas.pen.mode = PenMode::Xor;
    canvas.pen.color = clYellow;
    canvas.brush.style = BrushStyle::Clear;
    canvas.ellipse(2, 2, 15, 12);
    canvas.moveTo(0, 19);
    canvas.lineTo(19, 0);
    EXPECT_NE(bitmap.image, before);
    EXPECT_EQ(canvas.pixel(8, 2), clAqua ^ clYellow);
    canvas.ellipse(2, 2, 15, 12);
    canvas.moveTo(0, 19);
    canvas.lineTo(19, 0);
    EXPECT_EQ(bitmap.image, before);

    // Mask ANDs the pen colour into the pixel, so (1,10) becomes aqua & purple.
    canvas.pen.mode = PenMode::Mask;
    canvas.pen.color = clPurple;  // 0x800080
    canvas.moveTo(0, 10);
    canvas.lineTo(5, 10);
    EXPECT_EQ(canvas.pixel(1, 10), clAqua & clPurple);
}

TEST_F(CanvasTest, DottedPenDrawsThreeOnThreeOff) {
    // Pixel i of the line is on when i/3 is even: 0–2 on, 3–5 off, 6–8 on, 9–11 off, 12–13 on.
    canvas.pen.style = PenStyle::Dot;
    canvas.moveTo(0, 0);
    canvas.lineTo(14, 0);
    const bool expected[14] = {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1};
    for (int x = 0; x < 14; ++x)
        EXPECT_EQ(isSet(x, 0), expected[x]) << x;

    // Round a rectangle the pattern runs on across the corners.
    Bitmap box(12, 12);
    box.canvas.pen.style = PenStyle::Dot;
    box.canvas.brush.style = BrushStyle::Clear;
    // The index runs on round the corners. The top edge gives x = 0..9 indices 0..9, and the right
    // edge goes on at (9,1) = 10. So (8,0) is on (8/3 = 2), (9,0) is off (3), (9,2) is off (11/3 =
    // 3) and (9,3) is on (12/3 = 4).
    box.canvas.rectangle(0, 0, 10, 10);
    auto on = [&](int x, int y) { return box.canvas.pixel(x, y) == clBlack; };
    EXPECT_TRUE(on(8, 0));   // index 8
    EXPECT_FALSE(on(9, 0));  // index 9
    EXPECT_FALSE(on(9, 2));  // index 11
    EXPECT_TRUE(on(9, 3));   // index 12
}

// With no outline, the brush fills the whole box 0..3, edge pixels included, and a line draws
// nothing at all.
TEST_F(CanvasTest, ClearPenDrawsNoOutlineButFillsTheWholeBox) {
    canvas.pen.style = PenStyle::Clear;
    canvas.brush.color = clBlue;
    canvas.rectangle(0, 0, 4, 4);
    EXPECT_EQ(canvas.pixel(0, 0), clBlue);
    EXPECT_EQ(canvas.pixel(3, 3), clBlue);
    EXPECT_FALSE(isSet(4, 4));
    canvas.moveTo(10, 10);
    canvas.lineTo(15, 10);
    EXPECT_FALSE(isSet(10, 10));
}

TEST_F(CanvasTest, OpaqueTextFillsItsBoxClearTextDoesNot) {
    Bitmap big(120, 40);
    big.canvas.brush.color = clYellow;
    // The box runs from -1 to 120 and -1 to 40, so its black outline falls just outside the 120×40
    // picture and every visible pixel turns yellow.
    big.canvas.rectangle(-1, -1, 121, 41);
    big.canvas.font.name = "Arial";
    big.canvas.brush.color = clWhite;
    // With the default opaque brush, the text box is first filled with the white brush. With the
    // clear brush, the yellow stays under the letters.
    big.canvas.textOut(2, 2, "Hello");
    EXPECT_EQ(big.canvas.pixel(2, 2), clWhite);  // top-left of the opaque box
    big.canvas.brush.style = BrushStyle::Clear;
    big.canvas.textOut(2, 20, "Hello");
    EXPECT_EQ(big.canvas.pixel(2, 20), clYellow);
    int black = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            black += big.canvas.pixel(x, y) == clBlack;
    EXPECT_GT(black, 10);
    // No antialiasing: only the three colours in play.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const TColor c = big.canvas.pixel(x, y);
            EXPECT_TRUE(c == clBlack || c == clWhite || c == clYellow) << x << "," << y;
        }
}

TEST_F(CanvasTest, SymbolFaceShowsGreekLetters) {
    // symbolText maps Latin letters to Greek ones. displayText applies the mapping only for a font
    // named Symbol, so a plain Canvas's font keeps "J".
    EXPECT_EQ(symbolText("|y|"), QString::fromUtf8("|ψ|"));
    EXPECT_EQ(symbolText("J"), QString::fromUtf8("ϑ"));
    EXPECT_EQ(symbolText("qfp"), QString::fromUtf8("θφπ"));
    canvas.font.name = "Symbol";
    Canvas latin;
    EXPECT_EQ(displayText(canvas.font, "J"), QString::fromUtf8("ϑ"));
    EXPECT_EQ(displayText(latin.font, "J"), "J");
}

TEST_F(CanvasTest, CopyRectPlainAndInvert) {
    Bitmap source(4, 4);
    source.canvas.setPixel(1, 1, clRed);
    canvas.brush.color = clLime;
    // As above, the outline lies outside the picture and all 20×20 pixels become lime.
    canvas.rectangle(-1, -1, 21, 21);
    // Invert XORs the source into the target. Red at (1,1) lands on (11,11) as lime^red, and white
    // at (0,0) lands on (10,10) as lime^white. The same copy again cancels it.
    canvas.copyRect(QRect(10, 10, 4, 4), source.image, QRect(0, 0, 4, 4), CopyMode::Invert);
    EXPECT_EQ(canvas.pixel(11, 11), clLime ^ clRed);
    EXPECT_EQ(canvas.pixel(10, 10), clLime ^ clWhite);
    canvas.copyRect(QRect(10, 10, 4, 4), source.image, QRect(0, 0, 4, 4), CopyMode::Invert);
    EXPECT_EQ(canvas.pixel(11, 11), clLime);
    // A plain draw copies the source pixels as they are.
    canvas.draw(0, 0, source.image);
    EXPECT_EQ(canvas.pixel(1, 1), clRed);
}

TEST_F(CanvasTest, DrawingOutsideTheImageIsClipped) {
    // A 0×0 bitmap must take shapes and text without touching a pixel. On the 20×20 bitmap, a line
    // from far outside is still drawn where it crosses, along the diagonal.
    Bitmap empty(0, 0);
    empty.canvas.rectangle(-5, -5, 100, 100);
    empty.canvas.ellipse(-5, -5, 100, 100);
    empty.canvas.textOut(0, 0, "x");
    canvas.moveTo(-100, -100);
    canvas.lineTo(200, 200);
    EXPECT_TRUE(isSet(5, 5));
    EXPECT_TRUE(isSet(19, 19));
    canvas.brush.color = clRed;
    // The box centre is (10,10) and the half-width is 60, so (5,5) lies well inside and takes the
    // red fill.
    canvas.ellipse(-50, -50, 70, 70);
    EXPECT_EQ(canvas.pixel(5, 5), clRed);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartToEnd) {
    canvas.brush.style = BrushStyle::Clear;
    // Upper half: from the right (east) counter-clockwise to the left (west).
    canvas.arc(0, 0, 20, 20, 20, 10, 0, 10);
    EXPECT_TRUE(isSet(10, 0));    // top
    EXPECT_FALSE(isSet(10, 19));  // bottom stays empty
}

}  // namespace

namespace {

TEST(CanvasLarge, ShapesFarLargerThanThePictureAreClippedNotMaterialised) {
    Bitmap bitmap(20, 20);
    Canvas& canvas = bitmap.canvas;
    canvas.brush.color = clRed;
    // The ellipse's box reaches far past every side, so all 400 pixels take the red fill.
    canvas.ellipse(-100000, -100000, 100000, 100000);
    EXPECT_EQ(canvas.pixel(0, 0), clRed);
    EXPECT_EQ(canvas.pixel(19, 19), clRed);
    canvas.brush.color = clBlue;
    // The rectangle's box ends at 10 exclusive. Its outline corner lands on (9,9), (8,8) is filled
    // blue, and (10,10) keeps the red of the ellipse.
    canvas.rectangle(-50000000, -50000000, 10, 10);
    EXPECT_EQ(canvas.pixel(9, 9), clBlack);  // the outline's corner
    EXPECT_EQ(canvas.pixel(8, 8), clBlue);
    EXPECT_EQ(canvas.pixel(10, 10), clRed);
}

}  // namespace

namespace {

TEST(CanvasEllipseFill, RowByRowFillCoversExactlyTheInteriorPixels) {
    // Filled ellipses of many shapes and positions, partly outside the
    // picture: the brush colour lands on the interior pixels and nowhere
    // else, with and without an outline.
    const QRect boxes[] = {QRect(0, 0, 10, 10),  QRect(3, 1, 17, 6), QRect(-4, 2, 9, 23), QRect(1, 1, 2, 2),
                           QRect(5, -7, 30, 14), QRect(2, 2, 1, 9),  QRect(0, 0, 24, 24)};
    // Each box is drawn with and without an outline. The expected image is built from
    // ellipsePixels: interior pixels red, outline pixels black, or red when the pen is clear, as
    // the clear-pen rectangle above also fills its edge. put skips points outside the 24×24
    // picture, so boxes that cross the edges are compared only where they show.
    for (const QRect& box : boxes)
        for (bool outlined : {true, false}) {
            Bitmap bitmap(24, 24);
            bitmap.canvas.brush.color = clRed;
            bitmap.canvas.pen.style = outlined ? PenStyle::Solid : PenStyle::Clear;
            bitmap.canvas.ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            const EllipsePixels pixels =
                ellipsePixels(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            QImage expected(24, 24, QImage::Format_RGB32);
            expected.fill(toQRgb(clWhite));
            auto put = [&](const QPoint& p, TColor c) {
                if (expected.rect().contains(p))
                    expected.setPixel(p, toQRgb(c));
            };
            for (const QPoint& p : pixels.interior)
                put(p, clRed);
            for (const QPoint& p : pixels.outline)
                put(p, outlined ? clBlack : clRed);
            EXPECT_EQ(bitmap.image, expected) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height()
                                              << (outlined ? " outlined" : "");
        }
}

}  // namespace
