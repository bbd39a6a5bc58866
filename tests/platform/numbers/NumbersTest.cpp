/*
 * Tests the number routines: rounding halves to the even neighbour, truncating toward zero, and
 * fixed-point and integer text. It also covers whole and real number reading with their failure
 * values, and the seeded linear congruential generator, including its jump straight to the state
 * after a given number of steps.
 */
#include "platform/numbers/Numbers.h"
#include "platform/numbers/Random.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Numbers, RoundsHalvesToEvenAndTruncates) {
    struct Case {
        double x;
        int64_t round, trunc;
    };
    // Halves go to the even integer, 2.5 to 2 and 3.5 to 4, while truncation drops the fraction
    // toward zero, so -0.7 gives 0.
    const Case cases[] = {{2.5, 2, 2},  {3.5, 4, 3},  {-2.5, -2, -2}, {-3.5, -4, -3},
                          {0.49, 0, 0}, {1.51, 2, 1}, {-0.7, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.x;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
    }
}

TEST(Numbers, FormatsFixedPointAndIntegers) {
    EXPECT_EQ(FixedText(-13.598, 4, 2), "-13.60");
    EXPECT_EQ(FixedText(-3.4, 4, 2), "-3.40");
    EXPECT_EQ(FixedText(-0.034, 4, 2), "-0.03");
    EXPECT_EQ(FixedText(5.2947, 2, 4), "5.2947");
    EXPECT_EQ(FixedText(1.5, 8, 1), "     1.5");
    // Width 0 adds no padding, and a width too small for the text, like 2 for 5.2947, does not cut
    // it.
    EXPECT_EQ(FixedText(16.24, 0, 1), "16.2");
    EXPECT_EQ(IntText(-2), "-2");
    EXPECT_EQ(IntText(20), "20");
}

TEST(Numbers, ReadsWholeNumbers) {
    struct Case {
        const char* text;
        int16_t value;
    };
    // Results are 16-bit: 70000 wraps to 70000 - 65536 = 4464, 32768 to -32768 and 2147483647 to
    // -1, and "$" marks hexadecimal. Trailing spaces, decimals, exponents and stray characters
    // give 0.
    const Case cases[] = {{"70000", 4464}, {"$FF", 255},  {" 12", 12},       {"12 ", 0},         {"2.5", 0},
                          {"1e3", 0},      {"", 0},       {"-", 0},          {"12x", 0},         {"-7", -7},
                          {"+3", 3},       {"abc", 0},    {"2147483648", 0}, {"-2147483648", 0}, {"2147483647", -1},
                          {"$", 0},        {"$10000", 0}, {"32768", -32768}, {"25", 25}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.text), c.value) << c.text;
    EXPECT_EQ(ReadWholeNumber32("-2147483648"), INT32_MIN);
    // "$FFFFFFFF" has all 32 bits set and reads as -1.
    EXPECT_EQ(ReadWholeNumber32("$FFFFFFFF"), -1);
}

TEST(Numbers, ReadsRealNumbersWithErrorPosition) {
    struct Case {
        const char* text;
        double value;
        int error;
    };
    // The error position is 1-based at the first bad character, or one past the end when the text
    // runs out: "12x" gives 3, "" gives 1 and "1e" gives 3.
    const Case cases[] = {{"12", 12, 0}, {"2.5", 2.5, 0}, {"1e3", 1000, 0}, {" 12", 12, 0}, {"-0.5", -0.5, 0},
                          {"12x", 0, 3}, {"", 0, 1},      {"-", 0, 2},      {"12 ", 0, 3},  {"abc", 0, 1},
                          {"1e", 0, 3},  {"1.5.2", 0, 4}, {"  x", 0, 3}};
    for (const Case& c : cases) {
        const RealReading reading = ReadRealNumber(c.text);
        EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.errorPosition, c.error) << c.text;
    }
}

TEST(RandomGenerator, FollowsTheLinearCongruentialSequence) {
    Random random;
    // From a default-built generator the first step gives 1, then 134775814.
    EXPECT_EQ(random.step(), 1u);
    EXPECT_EQ(random.step(), 134775814u);
    random.setSeed(0);
    // From state 0 the first state is 1: (1 + 2^31) / 2^32 is just above 0.5.
    EXPECT_NEAR(random.real(), 0.5, 1e-9);
}

TEST(RandomGenerator, IntegersStayInRangeAndRealsInUnitInterval) {
    Random random(12345);
    for (int i = 0; i < 100000; ++i) {
        // Over many draws, below(181) must stay within 0 to 180 and real within [0, 1).
        const int32_t k = random.below(181);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 181);
        const double u = random.real();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    Random a(7), b(7);
    EXPECT_EQ(a.below(65535), b.below(65535));
    Random fromZero;
    EXPECT_EQ(fromZero.below(65535), 0);  // state 1 times N is far below 2^32
}

TEST(GeneratorJump, LandsWhereSteppingLands) {
    // Each start is stepped one at a time alongside the jump for growing targets, including 0,
    // where the jump must return the start itself.
    for (uint32_t start : {0u, 1u, 0xDEADBEEFu}) {
        platform::Random stepped(start);
        uint64_t steps = 0;
        for (uint64_t target : {0ull, 1ull, 2ull, 3ull, 17ull, 1000ull, 123457ull}) {
            while (steps < target) {
                stepped.step();
                ++steps;
            }
            // stateAfter computes from the start and step count alone, and must equal seed() of
            // the generator stepped by hand.
            EXPECT_EQ(platform::Random::stateAfter(start, target), stepped.seed()) << start << " " << target;
        }
    }
}
