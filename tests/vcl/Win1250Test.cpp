/*
 * Checks the conversion between Windows-1250 bytes and Unicode in both directions, including what
 * happens to characters the code page lacks.
 */
#include "platform/vcl/Win1250.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodePageCase : NamedRow {
    AnsiString ansi;
    std::u16string unicode;
};

class Win1250BothWays : public testing::TestWithParam<CodePageCase> {};

TEST_P(Win1250BothWays, ConvertsToUnicodeAndBack) {
    // The length is passed so that the row with an embedded zero character is not cut there.
    const QString unicode = QString::fromUtf16(GetParam().unicode.data(), GetParam().unicode.size());
    EXPECT_EQ(ToUnicode(GetParam().ansi), unicode);
    EXPECT_EQ(ToAnsi(unicode), GetParam().ansi);
}

// The five bytes without an assigned character map to the code point of the same number, such as
// 0x81 to U+0081, which keeps them reversible.
INSTANTIATE_TEST_SUITE_P(
    Rows, Win1250BothWays,
    testing::Values(CodePageCase{"Ascii", "Kalvix 0.9", u"Kalvix 0.9"},
                    CodePageCase{"CzechLowerCase", "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E",
                                 u"áčďéěíňóřšťúůýž"},
                    CodePageCase{"CzechUpperCase", "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E",
                                 u"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
                    CodePageCase{"PunctuationOfTheHighHalf", "\x80\x84\x85\x96\x97\xA9\xA7\xB0", u"€„…–—©§°"},
                    CodePageCase{"UnassignedBytesPassAsControls", std::string("\x81\x83\x88\x90\x98", 5),
                                 u"\u0081\u0083\u0088\u0090\u0098"},
                    CodePageCase{"NulAndControlBytes", std::string("a\0\r\n\x1A", 5),
                                 std::u16string(u"a\u0000\r\n\u001A", 5)}),
    RowName);

TEST(Win1250, EveryByteSurvivesTheRoundTrip) {
    AnsiString all;
    // An int counter, since an eight-bit one could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(ToAnsi(ToUnicode(all)), all);
}

TEST(Win1250, ACharacterTheCodePageLacksBecomesOneQuestionMark) {
    // German sharp s is in the code page; the others are not. The emoji is a surrogate pair.
    EXPECT_EQ(ToAnsi(QString::fromUtf16(u"ß€ñ日😀x")), "\xDF\x80???x");
}

}  // namespace
