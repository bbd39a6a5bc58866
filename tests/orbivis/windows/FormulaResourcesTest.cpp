#include <QDir>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

// The pictures live in the static orbivis_app library; its resources are
// registered only by an explicit call, which cannot stand inside a namespace.
static void registerFormulaResources() { Q_INIT_RESOURCE(formulas); }

namespace {

struct FormulaPicture {
    const char* name;
    int width;   // px
    int height;  // px
};

// The formula window sizes itself to these pictures (client area = picture + 2).
constexpr std::array<FormulaPicture, 30> kPictures{{
    {"FORMEL100", 200, 54},  {"FORMEL200", 314, 57},  {"FORMEL210", 290, 50},  {"FORMEL211", 325, 48},
    {"FORMEL21M1", 349, 52}, {"FORMEL300", 352, 56},  {"FORMEL310", 358, 54},  {"FORMEL311", 380, 55},
    {"FORMEL31M1", 401, 56}, {"FORMEL320", 367, 49},  {"FORMEL321", 378, 51},  {"FORMEL322", 355, 49},
    {"FORMEL32M1", 394, 51}, {"FORMEL32M2", 363, 51}, {"FORMEL400", 357, 53},  {"FORMEL410", 413, 53},
    {"FORMEL411", 443, 53},  {"FORMEL41M1", 454, 53}, {"FORMEL420", 433, 55},  {"FORMEL421", 457, 55},
    {"FORMEL422", 432, 53},  {"FORMEL42M1", 471, 53}, {"FORMEL42M2", 440, 53}, {"FORMEL430", 378, 48},
    {"FORMEL431", 365, 49},  {"FORMEL432", 371, 47},  {"FORMEL433", 319, 47},  {"FORMEL43M1", 381, 47},
    {"FORMEL43M2", 381, 48}, {"FORMEL43M3", 333, 50},
}};

void PrintTo(const FormulaPicture& picture, std::ostream* out) { *out << picture.name; }

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

class FormulaResourcesTest : public ::testing::TestWithParam<FormulaPicture> {
protected:
    static void SetUpTestSuite() { registerFormulaResources(); }
};

TEST_P(FormulaResourcesTest, PictureHasItsSizeAndHoldsAFormulaInBlackOnWhite) {
    const FormulaPicture picture = GetParam();
    const QImage loaded(QStringLiteral(":/formulas/") + QLatin1String(picture.name));
    ASSERT_FALSE(loaded.isNull()) << picture.name << " is not a readable resource";
    EXPECT_EQ(loaded.width(), picture.width);
    EXPECT_EQ(loaded.height(), picture.height);

    const QImage image = loaded.convertToFormat(QImage::Format_RGB32);
    int otherPixels = 0;
    int blackPixels = 0;
    int inkOnEdge = 0;
    int inkTop = image.height();
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kWhite)
                continue;
            if (pixel != kBlack) {
                ++otherPixels;
                continue;
            }
            ++blackPixels;
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
            if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1)
                ++inkOnEdge;
        }
    }
    EXPECT_EQ(otherPixels, 0) << picture.name << " has grey or coloured pixels";
    EXPECT_GT(blackPixels, 0) << picture.name << " is blank";
    // Ink on the outermost rows or columns means the formula was cut off.
    EXPECT_EQ(inkOnEdge, 0) << picture.name;
    // A formula set much smaller than its picture would be unreadable at these sizes.
    EXPECT_GE(inkBottom - inkTop + 1, image.height() * 3 / 4) << picture.name;
}

INSTANTIATE_TEST_SUITE_P(AllStates, FormulaResourcesTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<FormulaPicture>& info) {
                             return std::string(info.param.name);
                         });

// One picture per state, and the same twice and four times as large.
TEST(FormulaResourcesListTest, HoldsExactlyOnePicturePerStateBelowNFiveAndItsLargerSets) {
    registerFormulaResources();
    QStringList expected;
    for (const FormulaPicture& picture : kPictures)
        for (const char* set : {"", "@2x", "@4x"})
            expected << QLatin1String(picture.name) + QLatin1String(set);
    expected.sort();
    QStringList present = QDir(QStringLiteral(":/formulas")).entryList(QDir::Files);
    present.sort();
    EXPECT_EQ(present.join(' ').toStdString(), expected.join(' ').toStdString());
}

}  // namespace
