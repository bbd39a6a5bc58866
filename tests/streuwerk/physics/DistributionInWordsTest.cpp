#include "streuwerk/physics/DistributionInWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

double sinDegreesToTheFourth(double degrees) { return std::pow(std::sin(degrees * std::numbers::pi / 180.0), 4); }

class DistributionInWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.resetToStartValues();
        state.fillReferenceData();
    }

    GraphPicture drawGraph() {
        if (state.MaxBin < state.FirstAngle)
            state.MaxBin = state.FirstAngle;
        const GraphScale scale(state.Counts, state.MaxBin, state.FirstAngle, kHeight);
        return graphPictureOf(state, scale, kHeight);
    }

    static constexpr int kHeight = 400;
    ScatteringState state;
};

// The curve ~ 1/sin⁴(θ/2) is scaled to pass through the two-sided hits of
// the scaling bin at 1.4 degrees; its value elsewhere follows from the ratio
// of the sines alone.
TEST_F(DistributionInWordsTest, TheGraphRowsHoldTheHitsOfBothSidesAndTheCurve) {
    state.Counts[1] = 600000;
    state.Counts[-1] = 400000;
    state.Counts[2] = 60000;
    state.Counts[-2] = 40000;
    state.Counts[30] = 1;
    state.MaxBin = 1;
    const GraphPicture picture = drawGraph();
    const QStringList rows = graphPictureRows(picture);
    ASSERT_EQ(rows.size(), 180 + 11);
    const double t = 1000000.0;
    const auto curveAt = [t](double degrees) {
        return t * sinDegreesToTheFourth(0.7) / sinDegreesToTheFourth(degrees / 2);
    };
    EXPECT_EQ(rows[0], "1 degree: 1000000 hits, curve 1000000");
    EXPECT_EQ(rows[1], QStringLiteral("2 degrees: 100000 hits, curve %1").arg(std::lround(curveAt(2.4))));
    EXPECT_EQ(rows[2], QStringLiteral("3 degrees: no hits, curve %1").arg(std::lround(curveAt(3.4))));
    EXPECT_TRUE(rows[29].startsWith("30 degrees: 1 hit, curve ")) << rows[29].toStdString();
    // Near 180 degrees the curve is far below 1, under the angle axis.
    ASSERT_LT(curveAt(180.4), 0.1);
    EXPECT_EQ(rows[179], "180 degrees: no hits, curve below the angle axis");
    // The first measurement sits on the curve at 15 degrees.
    EXPECT_EQ(rows[180], QStringLiteral("Experimental point at 15 degrees: measured 132000, drawn at %1")
                             .arg(QString::number(curveAt(15.0), 'f', 1)));
    EXPECT_TRUE(rows[181].startsWith("Experimental point at 22.5 degrees: measured 27300")) << rows[181].toStdString();

    const QString text = describeGraphPicture(picture, 1234567);
    EXPECT_TRUE(text.contains("1234567 particles simulated.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Blue bars at 3 angles; the largest bin is 1 degree with 1000000 hits."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("drawn through 1000000 at 1.4 degrees")) << text.toStdString();
    // lg 10^6 − 0.01 truncates to 5, plus 2.
    EXPECT_TRUE(text.contains("from 1 to 10 to the power 7.")) << text.toStdString();
}

TEST_F(DistributionInWordsTest, TooFewHitsDrawNoBarsAndTheWordsSaySo) {
    const struct {
        int32_t positive, negative, elsewhere;
        const char* words;
    } cases[] = {
        {0, 0, 0, "No hits yet, so no bars."},
        {1, 5, 7, "No bars: too few hits to scale them (13 hits counted in all)."},
    };
    for (const auto& c : cases) {
        state.clearCounts();
        state.Counts[1] = c.positive;
        state.Counts[-1] = c.negative;
        state.Counts[-40] = c.elsewhere;
        state.MaxBin = 0;
        const GraphPicture graph = drawGraph();
        EXPECT_TRUE(describeGraphPicture(graph, 100).contains(c.words)) << c.words;
        // The rows give the curve only; the bars are not drawn.
        EXPECT_TRUE(graphPictureRows(graph)[0].startsWith("1 degree: curve "))
            << graphPictureRows(graph)[0].toStdString();
        const PolarPicture polar = polarPictureOf(state.Counts, 1);
        EXPECT_TRUE(describePolarPicture(polar, 100).endsWith(c.words))
            << describePolarPicture(polar, 100).toStdString();
        EXPECT_TRUE(polarPictureRows(polar).isEmpty());
    }
}

// The scale maximum is the next multiple of 10^e above the scaling count:
// 347 gives 400, 10 gives 11.
TEST_F(DistributionInWordsTest, ThePolarRowsGiveBothSidesOfEachAngleWithABar) {
    state.Counts[2] = 347;
    state.Counts[-2] = 10;
    state.Counts[-150] = 1;
    const PolarPicture picture = polarPictureOf(state.Counts, 2);
    EXPECT_EQ(polarPictureRows(picture), QStringList({"2 degrees: 347 hits above the beam, 10 hits below.",
                                                      "150 degrees: none above the beam, 1 hit below."}));
    const QString text = describePolarPicture(picture, 2000);
    EXPECT_TRUE(text.contains("2000 particles simulated.")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("Blue bars: 3 bins hold hits; a bar reaching the edge of the white disc stands for 400 "
                      "hits. The longest bar: 2 degrees above the beam, with 347 hits."))
        << text.toStdString();

    // Scaled by the smaller side, the longest bar runs beyond the disc.
    const QString scaledBelow = describePolarPicture(polarPictureOf(state.Counts, -2), 2000);
    EXPECT_TRUE(
        scaledBelow.contains("stands for 11 hits. The longest bar: 2 degrees above the beam, with 347 hits, "
                             "reaching beyond the white disc."))
        << scaledBelow.toStdString();
}

}  // namespace
}  // namespace streuwerk
