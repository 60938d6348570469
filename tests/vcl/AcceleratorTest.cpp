/*
 * Checks how an ampersand in a caption marks its accelerator. AcceleratorOf must return the marked
 * character in upper case, or '\0' if there is none, and IsAccelerator must match a key against it
 * in either case.
 */
#include "platform/vcl/Accelerator.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

namespace {

struct AcceleratorCase : NamedRow {
    AnsiString caption;
    char accelerator;
};

class AcceleratorOfCaption : public testing::TestWithParam<AcceleratorCase> {};

TEST_P(AcceleratorOfCaption, IsTheUpperCaseLetterAfterTheAmpersand) {
    EXPECT_EQ(AcceleratorOf(GetParam().caption), GetParam().accelerator);
}

// Ampersands are taken in pairs from the left: in "&&&X" the first two are a literal one and the
// third marks X.
INSTANTIATE_TEST_SUITE_P(Rows, AcceleratorOfCaption,
                         testing::Values(AcceleratorCase{"First", "&Konec", 'K'},
                                         AcceleratorCase{"Inner", "E&AN8", 'A'},
                                         AcceleratorCase{"LowerCase", "&code", 'C'},
                                         AcceleratorCase{"Digit", "Step &2", '2'},
                                         AcceleratorCase{"None", "Kalvix", '\0'}, AcceleratorCase{"Empty", "", '\0'},
                                         AcceleratorCase{"TrailingAmpersand", "Konec&", '\0'},
                                         AcceleratorCase{"DoubledAmpersandIsLiteral", "Save && go", '\0'},
                                         AcceleratorCase{"AfterDoubledAmpersand", "&&&X", 'X'},
                                         AcceleratorCase{"FirstMarkWins", "&A &B", 'A'}),
                         RowName);

TEST(Accelerator, MatchesAKeyInEitherCase) {
    EXPECT_TRUE(IsAccelerator('e', "&EAN13"));
    EXPECT_TRUE(IsAccelerator('E', "&export"));
    EXPECT_FALSE(IsAccelerator('A', "&EAN13"));
    // A zero key must not match a caption without an accelerator, although AcceleratorOf gives
    // '\0' for it.
    EXPECT_FALSE(IsAccelerator('\0', "Kalvix"));
}

}  // namespace
