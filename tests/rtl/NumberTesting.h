#pragma once

// Helpers shared by the number conversion tests.

#include "platform/rtl/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <string>

static_assert(LDBL_MANT_DIG >= 64, "midpoints between doubles need a wider long double");

// Equal bit patterns: tells -0 from 0 and compares not-a-number by its sign.
inline ::testing::AssertionResult SameDouble(const char* expectedText, const char* actualText, double expected,
                                             double actual) {
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a) vs %.17g (%a)", expected, expected, actual, actual);
    return ::testing::AssertionFailure() << expectedText << " vs " << actualText << ": " << buffer;
}

#define EXPECT_SAME_DOUBLE(expected, actual) EXPECT_PRED_FORMAT2(SameDouble, expected, actual)

// Sets DecimalSeparator for one test and restores it.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~SeparatorScope() { DecimalSeparator = saved_; }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char saved_;
};

// The exact decimal text of a long double, by the C library: every value of the double range
// and the midpoints between doubles need at most 1,100 fraction digits.
inline std::string ExactText(long double value) {
    std::string text(1500, '\0');
    int length = std::snprintf(text.data(), text.size(), "%.1100Lf", value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}
