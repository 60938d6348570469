/*
 * Checks a text store that splits its bytes into lines at CR LF only and does not count an empty
 * piece after the last break. One group sets whole texts and reads every line back; the other adds
 * lines and checks both the raw text and the lines.
 */
#include "platform/vcl/TextLines.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> AllLines(const TextLines& lines) {
    std::vector<std::string> all;
    for (int i = 0; i < lines.Count(); ++i) {
        all.push_back(lines.Line(i));
    }
    return all;
}

struct LinesCase : NamedRow {
    std::string text;
    std::vector<std::string> lines;
};

class TextLinesCount : public testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesCount, CountsEveryLineButAnEmptyLastOne) {
    TextLines lines;
    lines.SetText(GetParam().text);
    EXPECT_EQ(AllLines(lines), GetParam().lines);
}

// "123\r\n\r\n" gives two lines, as only the piece after the final break is dropped. The last row
// passes its length because the leading zero byte would end a C string at once.
INSTANTIATE_TEST_SUITE_P(Texts, TextLinesCount,
                         testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"OneLineUnended", "123", {"123"}},
                                         LinesCase{"OneLineEnded", "123\r\n", {"123"}},
                                         LinesCase{"TwoBreaksGiveAnEmptySecondLine", "123\r\n\r\n", {"123", ""}},
                                         LinesCase{"OnlyABreakIsOneEmptyLine", "\r\n", {""}},
                                         LinesCase{
                                             "EmptyLinesInsideCount", "\r\n\r\na\r\n\r\nb", {"", "", "a", "", "b"}},
                                         LinesCase{"ALoneCrOrLfBelongsToTheLine", "a\rb\nc\r\nd", {"a\rb\nc", "d"}},
                                         LinesCase{"ACrBeforeTheBreakBelongsToTheLine", "a\r\r\nb", {"a\r", "b"}},
                                         LinesCase{"BytesOfEveryValuePassUnchanged",
                                                   std::string("\x00\xE8\xFF", 3),
                                                   {std::string("\x00\xE8\xFF", 3)}}),
                         RowName);

TEST(TextLinesAdd, AppendsTheLineWithCrLfAndEndsAnUnendedLastLineFirst) {
    TextLines lines;
    lines.Add("");
    EXPECT_EQ(lines.Text(), "\r\n") << "an empty text gives an empty line";
    lines.SetText("a");
    // The unended "a" is closed first, otherwise the result would be the single line "ab".
    lines.Add("b");
    EXPECT_EQ(lines.Text(), "a\r\nb\r\n");
    lines.Add("");
    lines.Add("c");
    EXPECT_EQ(lines.Text(), "a\r\nb\r\n\r\nc\r\n");
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(TextLinesAdd, KeepsTheLinesRightWhenReadBetweenAdds) {
    TextLines lines;
    lines.SetText("x\r");
    EXPECT_EQ(lines.Count(), 1);
    // The count was read before this, so lines already found must stay right. The text becomes
    // "x\r\r\ny\r\nz\r\n": the first CR stays with "x", and the added text itself holds a break,
    // giving three lines.
    lines.Add("y\r\nz");
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{"x\r", "y", "z"}));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add("w");
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{"w"}));
}

}  // namespace
