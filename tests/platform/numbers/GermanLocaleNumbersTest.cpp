/*
 * Runs number formatting and reading under the German locale fixture, checking that both keep the
 * decimal point and that reading accepts exponent forms.
 */
#include "common/GermanLocale.h"
#include "platform/numbers/Numbers.h"

namespace {

using GermanLocaleNumbers = testsupport::GermanLocaleTest;

TEST_F(GermanLocaleNumbers, TextsAndReadingsKeepTheDecimalPoint) {
    struct Text {
        double x;
        int width;
        int decimals;
        const char* text;
    };
    const Text texts[] = {{-0.0151, 4, 2, "-0.02"},
                          {5.2947, 2, 4, "5.2947"},
                          {-2527.7482, 4, 2, "-2527.75"},
                          {1.2534, 5, 3, "1.253"},
                          {0.5, 6, 1, "   0.5"}};
    for (const Text& t : texts)
        EXPECT_EQ(platform::FixedText(t.x, t.width, t.decimals), QString::fromLatin1(t.text)) << t.text;

    struct Reading {
        const char* text;
        double value;
    };
    const Reading readings[] = {{"3.5", 3.5}, {"  -0.25", -0.25}, {"1.5e3", 1500.0}, {"2E-2", 0.02}};
    for (const Reading& r : readings) {
        const platform::RealReading reading = platform::ReadRealNumber(QString::fromLatin1(r.text));
        EXPECT_TRUE(reading.ok()) << r.text;
        EXPECT_DOUBLE_EQ(reading.value, r.value) << r.text;
    }
    // A comma is no decimal separator, whatever the desktop says.
    EXPECT_EQ(platform::ReadRealNumber(QStringLiteral("3,5")).errorPosition, 2);
}

}  // namespace
