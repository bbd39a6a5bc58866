#pragma once

// Puts the C library into the German locale for one test, as Qt does at
// start-up on a German desktop: printf and strtod then use a decimal comma.
// The test command generates the locale; a missing one fails the test.

#include <clocale>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

class GermanLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locale de_DE.UTF-8 missing (scripts/install-deps.sh generates it)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the C library does not use the German decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

}  // namespace testsupport
