#include "matcher/MatchPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One row of the fit tables; Name becomes part of the test's name, so it must be unique within its
// table.
struct FitCase {
    const char* Name;
    const char* Pattern;
    const char* Subject;
    int Expected;
};

std::string RowName(const char* name) { return name; }

void PrintTo(const FitCase& row, std::ostream* os) { *os << '"' << row.Pattern << "\" on \"" << row.Subject << '"'; }

// One test body serves six tables, each instantiated under its own prefix.
class Fits : public testing::TestWithParam<FitCase> {};

TEST_P(Fits, GivesMatchOrNoMatch) {
    const FitCase& row = GetParam();
    EXPECT_EQ(MatchPattern(row.Subject, row.Pattern), row.Expected)
        << "pattern \"" << row.Pattern << "\", subject \"" << row.Subject << "\"";
}

const FitCase SystemPatternCases[] = {
    {"Ean13_TwelveDigits", "12N", "123456789012", mpMatch},
    {"Ean13_PaddedWithZeros", "12N", "000000000123", mpMatch},
    {"Ean13_ElevenDigits", "12N", "12345678901", mpNoMatch},
    {"Ean13_ThirteenDigits", "12N", "1234567890123", mpNoMatch},
    {"Ean13_LetterInside", "12N", "12345A789012", mpNoMatch},
    {"Ean13_TrailingBlank", "12N", "12345678901 ", mpNoMatch},
    {"Ean13_Empty", "12N", "", mpNoMatch},
    {"Ean8_SevenDigits", "7N", "1234567", mpMatch},
    {"Ean8_PaddedWithZeros", "7N", "0000012", mpMatch},
    {"Ean8_SixDigits", "7N", "123456", mpNoMatch},
    {"Ean8_EightDigits", "7N", "12345678", mpNoMatch},
    {"Ean8_LetterInside", "7N", "12a4567", mpNoMatch},
    {"Code39_OneLetter", "1.15(N|A|[-. $/+%])", "A", mpMatch},
    {"Code39_LettersHyphenDigits", "1.15(N|A|[-. $/+%])", "ABC-12", mpMatch},
    {"Code39_LowerCase", "1.15(N|A|[-. $/+%])", "abc", mpMatch},
    {"Code39_Blank", "1.15(N|A|[-. $/+%])", " ", mpMatch},
    {"Code39_BlankInside", "1.15(N|A|[-. $/+%])", "A B", mpMatch},
    {"Code39_PerCent", "1.15(N|A|[-. $/+%])", "%", mpMatch},
    {"Code39_EverySign", "1.15(N|A|[-. $/+%])", "-. $/+%", mpMatch},
    {"Code39_FifteenLetters", "1.15(N|A|[-. $/+%])", "ABCDEFGHIJKLMNO", mpMatch},
    {"Code39_FifteenDigits", "1.15(N|A|[-. $/+%])", "123456789012345", mpMatch},
    {"Code39_SixteenLetters", "1.15(N|A|[-. $/+%])", "ABCDEFGHIJKLMNOP", mpNoMatch},
    {"Code39_Asterisk", "1.15(N|A|[-. $/+%])", "A*B", mpNoMatch},
    {"Code39_Comma", "1.15(N|A|[-. $/+%])", "A,B", mpNoMatch},
    {"Code39_CzechLetter", "1.15(N|A|[-. $/+%])", "\x9E", mpNoMatch},  // ž
    {"Code39_Empty", "1.15(N|A|[-. $/+%])", "", mpNoMatch},
};
INSTANTIATE_TEST_SUITE_P(SystemPatterns, Fits, testing::ValuesIn(SystemPatternCases),
                         [](const auto& info) { return RowName(info.param.Name); });

// An element takes as much as it can and keeps it. With "1.3N2N" the first part takes 123 of
// "12345" and leaves 45 for 2N; of "1234" it also takes 123, and the single 4 left is too short
// for 2N, though a split of two and two would fit. Likewise "(N|NN)" takes both digits of "12", so
// a following N finds nothing. At the top level, an alternative that leaves bytes over gives way
// to one that fits.
const FitCase GreedyCases[] = {
    {"FirstElementTakesThree", "1.3N2N", "12345", mpMatch},
    {"FirstElementTakesAllFour", "1.3N2N", "1234", mpNoMatch},
    {"LongestAlternativeWins", "(N|NN)", "12", mpMatch},
    {"LongestAlternativeIsNotGivenBack", "(N|NN)N", "12", mpNoMatch},
    {"FirstAlternativeLeftOverSecondFits", "NA|N", "5", mpMatch},
    {"EmptyFirstAlternativeFitsEmpty", "|N", "", mpMatch},
    {"EmptyFirstAlternativeSecondFits", "|N", "5", mpMatch},
    {"SecondAlternativeLiteral", "N|'x'", "x", mpMatch},
    {"FirstAlternativeDigit", "N|'x'", "5", mpMatch},
    {"ZeroCountAlternativeFitsEmpty", "N|0N", "", mpMatch},
    {"ZeroCountAlternativeFirstFits", "N|0N", "5", mpMatch},
    {"NoAlternativeFits", "N|A", "-", mpNoMatch},
    {"FailedFirstAlternativeDoesNotSpoilSecond", "NN|N", "5", mpMatch},
    {"EmptyPatternEmptySubject", "", "", mpMatch},
    {"EmptyPatternNonEmptySubject", "", "x", mpNoMatch},
    {"GroupAlternativeFailsThenNextFits", "(AN|N)N", "12", mpMatch},
    {"NestedGroups", "2(N(A|N))", "1a23", mpMatch},
    {"NestedGroupsShort", "2(N(A|N))", "1a2", mpNoMatch},
};
INSTANTIATE_TEST_SUITE_P(GreedyOnePass, Fits, testing::ValuesIn(GreedyCases),
                         [](const auto& info) { return RowName(info.param.Name); });

// A lone number is an exact count, "3.5" a range; a missing minimum counts as 0 and a missing
// maximum is open. A count of 0 takes nothing, so "0N" fits the empty subject but fails on "1".
// Leading zeros do not change the value, so "0002N" wants two digits.
const FitCase CountCases[] = {
    {"RangeUpperBound", "3.5N", "12345", mpMatch},
    {"RangeBelowMinimum", "3.5N", "12", mpNoMatch},
    {"RangeAboveMaximum", "3.5N", "123456", mpNoMatch},
    {"OpenMaximum", "2.N", "123", mpMatch},
    {"OpenMaximumBelowMinimum", "2.N", "1", mpNoMatch},
    {"OpenMaximumManyDigits", "2.N", "12345678901234567890123456789012345678901234567890", mpMatch},
    {"DotAloneFitsEmpty", ".N", "", mpMatch},
    {"DotAloneFitsMany", ".N", "123456", mpMatch},
    {"UpToThree", ".3N", "123", mpMatch},
    {"UpToThreeGivenFour", ".3N", "1234", mpNoMatch},
    {"ZeroFitsEmpty", "0N", "", mpMatch},
    {"ZeroTakesNothing", "0N", "1", mpNoMatch},
    {"ZeroRangeFitsEmpty", "0.0N", "", mpMatch},
    {"LeadingZerosKeepValue", "0002N", "12", mpMatch},
    {"FullRange", "1.9999N", "123", mpMatch},
    {"LargestExactCount", "9999N", "123", mpNoMatch},
    {"GroupRangeBelowMinimum", "2.3(N)", "1", mpNoMatch},
    {"GroupRangeFits", "2.3(N)", "12", mpMatch},
    {"GroupRangeAboveMaximum", "2.3(N)", "1234", mpNoMatch},
};
INSTANTIATE_TEST_SUITE_P(Counts, Fits, testing::ValuesIn(CountCases),
                         [](const auto& info) { return RowName(info.param.Name); });

const FitCase LiteralAndSetCases[] = {
    {"LiteralTwice", "2'ab'", "abab", mpMatch},
    {"LiteralTwiceCutShort", "2'ab'", "aba", mpNoMatch},
    {"LiteralOpenCount", "2.'ab'", "ababab", mpMatch},
    {"LiteralOpenCountEmpty", "2.'ab'", "", mpNoMatch},
    {"LiteralKeepsCase", "'Ab'", "ab", mpNoMatch},
    {"LiteralHoldsPatternBytes", "'1.|()[]'", "1.|()[]", mpMatch},
    {"EmptyLiteralEmptySubject", "''", "", mpNoMatch},
    {"EmptyLiteralNonEmptySubject", "''", "x", mpNoMatch},
    {"EmptyLiteralThreeTimes", "3''", "x", mpNoMatch},
    {"LiteralOf33Bytes", "'abcdefghijklmnopqrstuvwxyz0123456'", "abcdefghijklmnopqrstuvwxyz0123456", mpMatch},
    {"SetHyphenIsMember", "[a-c]", "-", mpMatch},
    {"SetHasNoRanges", "[a-c]", "b", mpNoMatch},
    {"SetHoldsQuote", "[']", "'", mpMatch},
    {"SetHoldsBracket", "[[]", "[", mpMatch},
    {"EmptySetEmptySubject", "[]", "", mpNoMatch},
    {"EmptySetNonEmptySubject", "[]", "x", mpNoMatch},
    {"SetOf33Bytes", "5[abcdefghijklmnopqrstuvwxyz0123456]", "a6z0q", mpMatch},
    {"SetHighByte", "[\x9E]", "\x9E", mpMatch},  // ž
    {"SetRepeatsOverItsMembers", ".[ab]N", "abba5", mpMatch},
    {"SetRepeatStopsAtNonMember", "3[ab]", "abx", mpNoMatch},
    {"SetRepeatsHighBytes", "3[\x9E\x8E\x80]", "\x8E\x80\x9E", mpMatch},  // Ž, ž
    {"SetRepeatRefusesNeighbourOfHighMember", "2[\x9E]", "\x9E\x9F", mpNoMatch},
    {"SetClosingBracketIsNoMember", "[a]']'", "]]", mpNoMatch},
};
INSTANTIATE_TEST_SUITE_P(LiteralsAndSets, Fits, testing::ValuesIn(LiteralAndSetCases),
                         [](const auto& info) { return RowName(info.param.Name); });

const FitCase ClassCases[] = {
    {"CzechAnyTakesSmall", "a", "\x9E", mpMatch},          // ž
    {"CzechAnyTakesCapital", "a", "\x8E", mpMatch},        // Ž
    {"CzechSmallTakesSmall", "l", "\x9E", mpMatch},        // ž
    {"CzechSmallRefusesCapital", "l", "\x8E", mpNoMatch},  // Ž
    {"CzechCapitalTakesCapital", "u", "\x8E", mpMatch},    // Ž
    {"CzechCapitalRefusesSmall", "u", "\x9E", mpNoMatch},  // ž
    {"AsciiLetterRefusesCzechSmall", "A", "\x9E", mpNoMatch},
    {"AsciiLetterRefusesCzechCapital", "A", "\x8E", mpNoMatch},
    {"AnyByteTakesDelete", "c", "\x7F", mpMatch},
    {"AnyByteTakesHighByte", "c", "\x80", mpMatch},
    {"AnyByteRefusesControl", "c", "\x1F", mpNoMatch},
    {"PrintableRefusesDelete", "C", "\x7F", mpNoMatch},
    {"PrintableTakesBlank", "C", " ", mpMatch},
    {"PrintableTakesTilde", "C", "~", mpMatch},
    {"ControlTakesUnitSeparator", "$", "\x1F", mpMatch},
    {"ControlTakesFirstByte", "$", "\x01", mpMatch},
    {"ControlRefusesHighByte", "$", "\x80", mpNoMatch},
    {"ControlRefusesBlank", "$", " ", mpNoMatch},
};
INSTANTIATE_TEST_SUITE_P(Classes, Fits, testing::ValuesIn(ClassCases),
                         [](const auto& info) { return RowName(info.param.Name); });

// A round that takes nothing still counts: "3(|N)" on "12" takes 1, then 2, and its third round is
// empty. The limit still holds, so on "1234" the 4 is left over. The nested 9999 rows allow about
// 10^12 rounds in all, so a matcher must stop repeating once a round takes nothing, or the test
// would not end in any useful time.
const FitCase GroupCases[] = {
    {"EmptyGroupFitsEmpty", "()", "", mpMatch},
    {"EmptyGroupLeavesByte", "()", "x", mpNoMatch},
    {"OptionalBodyAtEnd", "2(.N)", "", mpMatch},
    {"GroupNeedsItsByte", "(N)", "", mpNoMatch},
    {"EmptyAlternativeAtEnd", "(|N)", "", mpMatch},
    {"EmptyAlternativeOrDigit", "(|N)", "5", mpMatch},
    {"RepetitionsTakingNothingCount", "3(|N)", "12", mpMatch},
    {"RepetitionsStopAtMaximum", "3(|N)", "1234", mpNoMatch},
    {"NestedEmptyRepetitionsEmpty", "9999(9999(9999(|N)))", "", mpMatch},
    {"NestedEmptyRepetitionsDigits", "9999(9999(9999(|N)))", "123", mpMatch},
    {"NestedEmptyRepetitionsLetter", "9999(9999(9999(|N)))", "12a", mpNoMatch},
    {"ZeroGroupFitsEmpty", "0(N)", "", mpMatch},
    {"ZeroGroupTakesNothing", "0(N)", "5", mpNoMatch},
    {"ZeroGroupThenDigit", "0(N)N", "5", mpMatch},
};
INSTANTIATE_TEST_SUITE_P(Groups, Fits, testing::ValuesIn(GroupCases),
                         [](const auto& info) { return RowName(info.param.Name); });

TEST(Counts, LargestCountTakesExactly9999Bytes) {
    const std::string digits(9999, '7');
    EXPECT_EQ(MatchPattern(digits.c_str(), "9999N"), mpMatch);
    EXPECT_EQ(MatchPattern((digits + "7").c_str(), "9999N"), mpNoMatch);
    EXPECT_EQ(MatchPattern((digits + "7").c_str(), "1.N"), mpNoMatch) << "open maximum is 9999";
    EXPECT_EQ(MatchPattern((digits + "7").c_str(), "1.N1N"), mpMatch);
}

TEST(Classes, EachLetterAcceptsItsNumberOfBytes) {
    const struct {
        const char* Letter;
        int Bytes;
    } classes[] = {{"N", 10}, {"A", 52}, {"U", 26}, {"L", 26},  {"a", 82},
                   {"u", 41}, {"l", 41}, {"C", 95}, {"c", 224}, {"$", 31}};
    for (const auto& cls : classes) {
        int accepted = 0;
        for (int byte = 1; byte < 256; ++byte) {
            const char subject[] = {static_cast<char>(byte), '\0'};
            accepted += MatchPattern(subject, cls.Letter) == mpMatch;
        }
        EXPECT_EQ(accepted, cls.Bytes) << "class " << cls.Letter;
    }
}

// Runs of every class, long enough to be tested many bytes at once, from every offset within 16 bytes:
// each takes exactly its count and stops at the first byte the class refuses.
TEST(Classes, LongRunsTakeTheirCountAndStopAtARefusedByte) {
    const struct {
        const char* Letter;
        char In;
        char Out;
    } classes[] = {{"N", '7', 'A'},       {"A", 'q', '7'},    {"U", 'Q', 'q'},    {"L", 'q', 'Q'},
                   {"a", '\x9A', '7'},    {"u", '\x8A', 'q'}, {"l", '\x9A', 'Q'}, {"C", '~', '\x7F'},
                   {"c", '\xFF', '\x1F'}, {"$", '\x1F', ' '}};
    for (const auto& cls : classes)
        for (int run = 0; run <= 40; ++run)
            for (int offset = 0; offset < 16; ++offset) {
                const std::string before(offset, '#');
                const std::string subject = before + std::string(run, cls.In);
                const char* text = subject.c_str() + offset;
                const std::string count = std::to_string(run);
                const std::string more = std::to_string(run + 1);
                EXPECT_EQ(MatchPattern(text, (count + cls.Letter).c_str()), mpMatch) << cls.Letter << run << offset;
                EXPECT_EQ(MatchPattern(text, (more + cls.Letter).c_str()), mpNoMatch) << cls.Letter << run << offset;
                const std::string stopped = subject + cls.Out + std::string(3, cls.In);
                const std::string split = count + "." + cls.Letter + "[" + cls.Out + "]3" + cls.Letter;
                EXPECT_EQ(MatchPattern(stopped.c_str() + offset, split.c_str()), mpMatch)
                    << cls.Letter << run << offset;
            }
}

struct ErrorCase {
    const char* Name;
    std::string Pattern;
    int Expected;
};

// One byte over the longest text allowed. It must stay above ErrorCases, since objects at
// namespace scope in one file are initialised in order and the table copies it.
const std::string Text34(34, 'x');

// The first error met from left to right wins, so "X5.3N" reports X and "5.3NX" the count. A
// literal or set is read to its end before its count is judged, so "5.3'abc" reports the open
// literal; a group's count is judged before its body, so "5.3(X)" reports the count. Parts that
// can't take part in the match are still read: the body of "0(X)", and X in "A(X)" when A has
// failed. The digit limit counts characters, not value, so "00001N" is too long although it means
// 1.
const ErrorCase ErrorCases[] = {
    {"BadChar_Letter", "X", mpBadPatternChar},
    {"BadChar_Blank", "N N", mpBadPatternChar},
    {"BadChar_ClosingBracket", "]", mpBadPatternChar},
    {"BadChar_SmallLetter", "n", mpBadPatternChar},
    {"BadChar_AfterElement", "AX", mpBadPatternChar},
    {"BadChar_Hyphen", "-", mpBadPatternChar},
    {"BadChar_HighByte", "\x9E", mpBadPatternChar},
    {"BadChar_WhereBodyShouldBegin", "5.3X", mpBadPatternChar},
    {"BadChar_CloseWithoutGroup", ")", mpBadPatternChar},
    {"BadChar_CloseAfterElement", "N)", mpBadPatternChar},
    {"BadChar_GroupNeverClosed", "(N", mpBadPatternChar},
    {"BadChar_LoneOpen", "(", mpBadPatternChar},
    {"BadChar_InnerGroupClosedOnly", "((N)", mpBadPatternChar},
    {"NumberTooLong_FiveDigits", "12345N", mpNumberTooLong},
    {"NumberTooLong_AfterDot", "1.12345N", mpNumberTooLong},
    {"NumberTooLong_LeadingZeros", "00001N", mpNumberTooLong},
    {"NumberTooLong_TenThousand", "10000N", mpNumberTooLong},
    {"MaxBelowMin_Class", "5.3N", mpMaxBelowMin},
    {"MaxBelowMin_GroupBeforeBody", "5.3(X)", mpMaxBelowMin},
    {"MaxBelowMin_Literal", "5.3'abc'", mpMaxBelowMin},
    {"SecondDot_BetweenNumbers", "1.2.3N", mpSecondDot},
    {"SecondDot_Adjacent", "..N", mpSecondDot},
    {"CountWithoutElement_AfterElement", "N3", mpCountWithoutElement},
    {"CountWithoutElement_Dot", "N.", mpCountWithoutElement},
    {"CountWithoutElement_InGroup", "(N3)", mpCountWithoutElement},
    {"CountWithoutElement_Alone", "3", mpCountWithoutElement},
    {"CountWithoutElement_DotAlone", ".", mpCountWithoutElement},
    {"CountWithoutElement_BeforeBar", "3|N", mpCountWithoutElement},
    {"CountWithoutElement_BeforeBarInGroup", "(N3|N)", mpCountWithoutElement},
    {"CountWithoutElement_AtEndOfOpenGroup", "(N3", mpCountWithoutElement},
    {"OpenLiteral", "'abc", mpOpenLiteral},
    {"OpenLiteral_BeforeMaxBelowMin", "5.3'abc", mpOpenLiteral},
    {"OpenLiteral_InZeroCount", "0'abc", mpOpenLiteral},
    {"TextTooLong_Literal", "'" + Text34 + "'", mpTextTooLong},
    {"TextTooLong_Set", "[" + Text34 + "]", mpTextTooLong},
    {"TextTooLong_BeforeMaxBelowMin", "5.3'" + Text34 + "'", mpTextTooLong},
    {"EmptyAlternative_Double", "N||A", mpEmptyAlternative},
    {"EmptyAlternative_AtEnd", "N|", mpEmptyAlternative},
    {"EmptyAlternative_BeforeClose", "(N|)", mpEmptyAlternative},
    {"EmptyAlternative_BarOnlyGroup", "(|)", mpEmptyAlternative},
    {"EmptyAlternative_BarOnly", "|", mpEmptyAlternative},
    {"EmptyAlternative_LeadingDouble", "||N", mpEmptyAlternative},
    {"EmptyAlternative_AtEndOfOpenGroup", "(N|", mpEmptyAlternative},
    {"EmptyAlternative_BeforeStrayClose", "N|)", mpEmptyAlternative},
    {"OpenSet", "[abc", mpOpenSet},
    {"OpenSet_BeforeMaxBelowMin", "5.3[abc", mpOpenSet},
    {"Order_BadCharBeforeMaxBelowMin", "X5.3N", mpBadPatternChar},
    {"Order_MaxBelowMinBeforeBadChar", "5.3NX", mpMaxBelowMin},
    {"Order_FailedAlternativeReadOn", "A5.3N|N", mpMaxBelowMin},
    {"Order_LaterAlternativeRead", "N|5.3N", mpMaxBelowMin},
    {"Order_ZeroGroupBodyRead", "0(X)", mpBadPatternChar},
    {"Order_ZeroGroupInnerCount", "0(5.3N)", mpMaxBelowMin},
    {"Order_AfterZeroGroup", "0(N)X", mpBadPatternChar},
    {"Order_GroupBodyReadWhenEarlierFailed", "A(X)", mpBadPatternChar},
    {"Order_AfterFailedGroup", "(A)X", mpBadPatternChar},
    {"Order_SecondGroupEnteredAtEnd", "2(N)(X)", mpBadPatternChar},
    {"Order_NestedBodyError", "(N(N|[ab))", mpOpenSet},
    {"Order_ZeroSetStillRead", "0[abc]X", mpBadPatternChar},
};

// Subjects that fit, fall short, overrun or hold bytes no pattern here accepts.
const char* const ErrorSubjects[] = {"", "5", "12345", "abc", "A B", "\x9E", "1234567890123", "xxxx"};

void PrintTo(const ErrorCase& row, std::ostream* os) { *os << '"' << row.Pattern << '"'; }

class Malformed : public testing::TestWithParam<ErrorCase> {};

TEST_P(Malformed, GivesItsErrorWhateverTheSubject) {
    const ErrorCase& row = GetParam();
    for (const char* subject : ErrorSubjects)
        EXPECT_EQ(MatchPattern(subject, row.Pattern.c_str()), row.Expected)
            << "pattern \"" << row.Pattern << "\", subject \"" << subject << "\"";
}

INSTANTIATE_TEST_SUITE_P(Errors, Malformed, testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return RowName(info.param.Name); });

std::string Nested(int depth, const std::string& inner) {
    return std::string(depth, '(') + inner + std::string(depth, ')');
}

TEST(Nesting, DeepestAllowedGroupMatches) {
    EXPECT_EQ(MatchPattern("5", Nested(MaxGroupDepth, "N").c_str()), mpMatch);
    EXPECT_EQ(MatchPattern("", Nested(MaxGroupDepth, "N").c_str()), mpNoMatch);
}

TEST(Nesting, OneLevelTooDeepIsMalformed) {
    EXPECT_EQ(MatchPattern("5", Nested(MaxGroupDepth + 1, "N").c_str()), mpBadPatternChar);
    EXPECT_EQ(MatchPattern("5", ("0" + Nested(MaxGroupDepth + 1, "N")).c_str()), mpBadPatternChar);
}

TEST(Nesting, HundredThousandOpenGroupsAreMalformed) {
    const std::string opens(100000, '(');
    EXPECT_EQ(MatchPattern("", opens.c_str()), mpBadPatternChar);
    EXPECT_EQ(MatchPattern("", Nested(100000, "").c_str()), mpBadPatternChar);
}

// Two pages, the second unreadable: a text placed to end on the first page's last byte shows any read
// past its NUL into the next page as a crash.
class PageEnd : public testing::Test {
protected:
    void SetUp() override {
        pageSize_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* pages = mmap(nullptr, 2 * pageSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(pages, MAP_FAILED);
        pages_ = static_cast<char*>(pages);
        ASSERT_EQ(mprotect(pages_ + pageSize_, pageSize_, PROT_NONE), 0);
    }
    void TearDown() override { munmap(pages_, 2 * pageSize_); }

    // Copies text so that its NUL is the last readable byte, or `gap` bytes before it.
    const char* AtEnd(const std::string& text, std::size_t gap = 0) {
        char* start = pages_ + pageSize_ - gap - text.size() - 1;
        text.copy(start, text.size());
        start[text.size()] = '\0';
        return start;
    }

    std::size_t pageSize_ = 0;
    char* pages_ = nullptr;
};

TEST_F(PageEnd, PatternsAndSubjectsEndingThereMatchAsAnywhere) {
    const struct {
        const char* Pattern;
        const char* Subject;
    } rows[] = {{"12N", "123456789012"},
                {"1.15(N|A|[-. $/+%])", "CODE-39 $/+%"},
                {"1.15(N|A|[-. $/+%])", "ABCDEFGHIJKLMNOP"},
                {".N", "12345678901234567890123456789"},
                {"2.'abc'", "abcabcabc"},
                {"[abcdefghijklmnopqrstuvwxyz]", "q"},
                {"'abc", "abc"},
                {"[abcdefghijklmnopqrstuvwxyz", "q"}};
    for (const auto& row : rows) {
        const int expected = MatchPattern(row.Subject, row.Pattern);
        for (std::size_t gap = 0; gap < 20; ++gap) {
            EXPECT_EQ(MatchPattern(AtEnd(row.Subject, gap), row.Pattern), expected) << row.Pattern << gap;
            EXPECT_EQ(MatchPattern(row.Subject, AtEnd(row.Pattern, gap)), expected) << row.Pattern << gap;
        }
    }
}

TEST(Cursor, TopLevelRestsOnThePatternsEnd) {
    MatchCursor c{0, 0, 0};
    EXPECT_EQ(MatchPatternAt("123456789012", "12N", c), mpMatch);
    EXPECT_EQ(c.PatternPos, 3);
    EXPECT_EQ(c.SubjectPos, 12);
    EXPECT_EQ(c.GroupDepth, 0);
}

TEST(Cursor, GroupLevelEndsAtFurthestAlternative) {
    // The body of "(N|NN)" read as one group level from subject position 1.
    MatchCursor c{1, 1, 1};
    EXPECT_EQ(MatchPatternAt("x123", "(N|NN)", c), mpMatch);
    EXPECT_EQ(c.PatternPos, 5) << "rests on the group's )";
    EXPECT_EQ(c.SubjectPos, 3);
    EXPECT_EQ(c.GroupDepth, 1);
}

TEST(Cursor, FailedGroupLevelGoesBackToItsStart) {
    MatchCursor c{1, 1, 1};
    EXPECT_EQ(MatchPatternAt("x123", "(A|'1x')", c), mpNoMatch);
    EXPECT_EQ(c.PatternPos, 7);
    EXPECT_EQ(c.SubjectPos, 1);
    EXPECT_EQ(c.GroupDepth, 1);
}

TEST(Cursor, NestedGroupsLeaveDepthAsItWas) {
    MatchCursor c{1, 0, 1};
    EXPECT_EQ(MatchPatternAt("1a2b", "(2(N(A|N)))", c), mpMatch);
    EXPECT_EQ(c.PatternPos, 10);
    EXPECT_EQ(c.SubjectPos, 4);
    EXPECT_EQ(c.GroupDepth, 1);
}

}  // namespace
