/*
 * Feeds form text to ParseDfm and checks the tree of objects it returns, or the message of the
 * Exception it raises. A property's value is a variant, and std::get throws when it holds another
 * type than the one asked for. Each value check therefore covers both the kind the parser chose
 * and its content.
 */
#include "platform/vcl/DfmParser.h"
#include "platform/rtl/Exception.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

namespace {

// Searches the object's own properties, not those of its children, and returns the first of that
// name. The reference points into the object, which must outlive it.
const DfmProperty& Property(const DfmObject& object, const char* name) {
    for (const DfmProperty& property : object.properties) {
        if (property.name == name) {
            return property;
        }
    }
    // A missing property fails the test with its name, as gtest reports the exception.
    throw std::runtime_error(std::string("no property ") + name);
}

TEST(DfmParser, ReadsObjectsPropertiesAndChildrenInStoredOrder) {
    const DfmObject root = ParseDfm("object FormBase: TFormBase\n"
                                    "  Caption = 'Kalvix'\n"
                                    "  ClientWidth = 544\n"
                                    "  object GroupBox: TGroupBox\n"
                                    "    object EditCode: TEdit\n"
                                    "      Font.Height = -16\n"
                                    "    end\n"
                                    "  end\n"
                                    "  object ButtonKonec: TButton\n"
                                    "    OnClick = ButtonKonecClick\n"
                                    "  end\n"
                                    "end\n");
    EXPECT_EQ(root.name, "FormBase");
    EXPECT_EQ(root.className, "TFormBase");
    // The size checks are ASSERTs because the indexing after them would run past the end of a
    // shorter vector.
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[0].name, "Caption");
    EXPECT_EQ(root.properties[1].name, "ClientWidth");
    EXPECT_EQ(root.properties[1].line, 3);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "GroupBox");
    EXPECT_EQ(root.children[1].name, "ButtonKonec");
    ASSERT_EQ(root.children[0].children.size(), 1u);
    const DfmObject& edit = root.children[0].children[0];
    EXPECT_EQ(edit.className, "TEdit");
    // A dotted name stays one property name of the edit, with no object made for Font.
    EXPECT_EQ(std::get<long long>(Property(edit, "Font.Height").value), -16);
    // An unquoted word is read as an identifier, so the handler's name is kept as text and not
    // resolved.
    EXPECT_EQ(std::get<DfmIdentifier>(Property(root.children[1], "OnClick").value).name, "ButtonKonecClick");
}

TEST(DfmParser, ReadsEveryKindOfValue) {
    // Quoted pieces and # codes that touch form one string, while a piece on the next line needs a
    // +. The closing end has no line break after it, which must be accepted too.
    const DfmObject root = ParseDfm("object A: TA\n"
                                    "  Quoted = 'it''s'\n"
                                    "  Czech = #200#237'slo '#232#225'rov'#233'ho'\n"
                                    "  Joined = 'first ' +\n"
                                    "    'second'\n"
                                    "  Style = [fsBold, fsUnderline]\n"
                                    "  Empty = []\n"
                                    "  Data = {\n"
                                    "    0A1b\n"
                                    "    FF}\n"
                                    "  Lines = ('one' 'two')\n"
                                    "  Flag = True\n"
                                    "end");
    // A doubled quote inside a string stands for one quote.
    EXPECT_EQ(std::get<AnsiString>(Property(root, "Quoted").value), "it's");
    // "Číslo čárového" in Windows-1250
    EXPECT_EQ(std::get<AnsiString>(Property(root, "Czech").value), "\xC8\xEDslo \xE8\xE1rov\xE9ho");
    EXPECT_EQ(std::get<AnsiString>(Property(root, "Joined").value), "first second");
    EXPECT_EQ(std::get<DfmSet>(Property(root, "Style").value).members,
              (std::vector<AnsiString>{"fsBold", "fsUnderline"}));
    EXPECT_TRUE(std::get<DfmSet>(Property(root, "Empty").value).members.empty());
    // Digits pair up into bytes in either letter case and across line breaks: 0A1b and FF give 0A,
    // 1B, FF.
    EXPECT_EQ(std::get<DfmBinary>(Property(root, "Data").value).bytes, (std::vector<std::uint8_t>{0x0A, 0x1B, 0xFF}));
    EXPECT_EQ(std::get<DfmList>(Property(root, "Lines").value).items, (std::vector<AnsiString>{"one", "two"}));
    // True is left as an identifier; the parser makes no boolean of it.
    EXPECT_EQ(std::get<DfmIdentifier>(Property(root, "Flag").value).name, "True");
}

struct MalformedCase : NamedRow {
    const char* text;
    // The whole message is compared, so a row fixes both the line number and the wording.
    const char* message;
};

class DfmParserMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(DfmParserMalformed, RaisesExceptionNamingTheLine) {
    try {
        ParseDfm(GetParam().text);
        FAIL() << "no exception";
    } catch (const Exception& exception) {
        EXPECT_EQ(exception.Message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DfmParserMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "Form resource, line 1: expected a name"},
        MalformedCase{"NoObjectWord", "thing A: TA\nend", "Form resource, line 1: expected 'object'"},
        MalformedCase{"MissingColon", "object A TA\nend", "Form resource, line 1: expected ':'"},
        MalformedCase{"MissingEnd", "object A: TA\n  X = 1\n", "Form resource, line 3: expected a name"},
        MalformedCase{"MissingEquals", "object A: TA\n  X 1\nend", "Form resource, line 2: expected '='"},
        MalformedCase{"StringNotClosed", "object A: TA\n  X = 'abc\nend", "Form resource, line 2: string not closed"},
        MalformedCase{"CharacterCodeZero", "object A: TA\n  X = #0\nend",
                      "Form resource, line 2: character code out of range"},
        MalformedCase{"CharacterCodeTooBig", "object A: TA\n  X = #256\nend",
                      "Form resource, line 2: character code out of range"},
        MalformedCase{"OddHexDigits", "object A: TA\n  X = {ABC}\nend",
                      "Form resource, line 2: odd number of hexadecimal digits"},
        MalformedCase{"BadHexDigit", "object A: TA\n  X = {AG}\nend", "Form resource, line 2: bad hexadecimal data"},
        MalformedCase{"HugeNumber", "object A: TA\n  X = 99999999999999\nend",
                      "Form resource, line 2: number out of range"},
        MalformedCase{"TextAfterEnd", "object A: TA\nend\nobject B: TB\nend",
                      "Form resource, line 3: text after the last end"}),
    RowName);

}  // namespace
