/*
 * Turns the text of a form resource into a tree of DfmObject values by recursive descent. ParseDfm
 * builds one Parser per call; ParseRoot reads the outermost object, ParseObject calls itself for
 * nested objects, and ParseValue picks the reader for a property by its first character. The
 * methods share a cursor, pos_, and a line counter, line_, which have to move together so that
 * Fail can name the line it stopped at. The first error throws, so no partial tree is returned.
 */
#include "platform/vcl/DfmParser.h"

#include "platform/rtl/Exception.h"

#include <cctype>

namespace {

class Parser {
public:
    explicit Parser(const AnsiString& text) : text_(text) {}

    DfmObject ParseRoot() {
        DfmObject root = ParseObject();
        SkipBlanks();
        if (pos_ < text_.size()) {
            Fail("text after the last end");
        }
        return root;
    }

private:
    // Held by reference, not copied: the string must outlive the parser, which holds in ParseDfm
    // because the temporary Parser is gone before the call returns.
    const AnsiString& text_;
    size_t pos_ = 0;
    int line_ = 1;

    [[noreturn]] void Fail(const AnsiString& what) const {
        throw Exception("Form resource, line " + std::to_string(line_) + ": " + what);
    }

    // The '\0' at the end of the text matches no quote, digit or bracket, so callers can test the
    // next character without a bounds check of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            if (text_[pos_] == '\n') {
                ++line_;
            }
            ++pos_;
        }
    }

    void Expect(char c) {
        SkipBlanks();
        if (Peek() != c) {
            Fail(AnsiString("expected '") + c + "'");
        }
        ++pos_;
    }

    static bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    AnsiString ReadIdentifier() {
        SkipBlanks();
        const size_t start = pos_;
        // A dot counts only after the first character: Font.Height is read as one name, while
        // .Height fails.
        while (pos_ < text_.size() && (IsIdentChar(text_[pos_]) || (pos_ > start && text_[pos_] == '.'))) {
            ++pos_;
        }
        if (pos_ == start) {
            Fail("expected a name");
        }
        return text_.substr(start, pos_ - start);
    }

    DfmObject ParseObject() {
        SkipBlanks();
        DfmObject object;
        object.line = line_;
        if (ReadIdentifier() != "object") {
            Fail("expected 'object'");
        }
        object.name = ReadIdentifier();
        Expect(':');
        object.className = ReadIdentifier();
        for (;;) {
            SkipBlanks();
            const int line = line_;
            const AnsiString word = ReadIdentifier();
            if (word == "end") {
                return object;
            }
            if (word == "object") {
                // Steps back over the word so that the recursive call finds it again; line_ needs
                // no correction because a name contains no line break.
                pos_ -= word.size();
                object.children.push_back(ParseObject());
                continue;
            }
            Expect('=');
            // Braces evaluate left to right, and line was taken before the value, so a value that
            // spans several lines is recorded at the line of its name.
            object.properties.push_back({word, ParseValue(), line});
        }
    }

    DfmValue ParseValue() {
        SkipBlanks();
        const char c = Peek();
        if (c == '\'' || c == '#') {
            return ParseString();
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            return ParseInteger();
        }
        if (c == '[') {
            return ParseSet();
        }
        if (c == '{') {
            return ParseBinary();
        }
        if (c == '(') {
            return ParseList();
        }
        return DfmIdentifier{ReadIdentifier()};
    }

    long long ParseInteger() {
        SkipBlanks();
        bool negative = false;
        if (Peek() == '-') {
            negative = true;
            ++pos_;
        }
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) {
            Fail("expected a number");
        }
        long long value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            // Checked before each further digit, which keeps the product far inside long long:
            // 1000000000 may still take one digit, up to 10000000009, and a digit after that
            // fails.
            if (value > 1'000'000'000) {
                Fail("number out of range");
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return negative ? -value : value;
    }

    // One string: quoted runs and #N bytes written together, or joined by + across lines.
    AnsiString ParseString() {
        AnsiString result;
        SkipBlanks();
        for (;;) {
            if (Peek() == '\'') {
                ReadQuotedRun(result);
            } else if (Peek() == '#') {
                ++pos_;
                const long long code = ParseInteger();
                if (code < 1 || code > 255) {
                    Fail("character code out of range");
                }
                result.push_back(static_cast<char>(code));
            } else {
                Fail("expected a string");
            }
            // A piece that touches the last one belongs to the same string: 'abc'#200'def' gives
            // seven bytes.
            if (Peek() == '\'' || Peek() == '#') {
                continue;
            }
            const size_t before = pos_;
            const int lineBefore = line_;
            SkipBlanks();
            // Without a + the string ended before the blanks, so both pos_ and line_ go back;
            // restoring only pos_ would count the skipped line breaks twice.
            if (Peek() != '+') {
                pos_ = before;
                line_ = lineBefore;
                return result;
            }
            ++pos_;
            SkipBlanks();
        }
    }

    void ReadQuotedRun(AnsiString& result) {
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                Fail("string not closed");
            }
            const char ch = text_[pos_++];
            if (ch == '\'') {
                if (Peek() != '\'') {
                    return;
                }
                ++pos_;  // '' stands for one quote
            }
            result.push_back(ch);
        }
    }

    DfmSet ParseSet() {
        Expect('[');
        DfmSet set;
        SkipBlanks();
        if (Peek() == ']') {
            ++pos_;
            return set;
        }
        for (;;) {
            set.members.push_back(ReadIdentifier());
            SkipBlanks();
            if (Peek() == ']') {
                ++pos_;
                return set;
            }
            Expect(',');
        }
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    }

    DfmBinary ParseBinary() {
        Expect('{');
        DfmBinary binary;
        // The first digit of a pair waits here, -1 meaning none; blanks and line breaks may split
        // a pair. For 1F it holds 1, then 1 * 16 + 15 gives 31.
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (Peek() == '}') {
                ++pos_;
                break;
            }
            const int digit = HexDigit(Peek());
            if (digit < 0) {
                Fail("bad hexadecimal data");
            }
            ++pos_;
            if (high < 0) {
                high = digit;
            } else {
                binary.bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0) {
            Fail("odd number of hexadecimal digits");
        }
        return binary;
    }

    DfmList ParseList() {
        Expect('(');
        DfmList list;
        for (;;) {
            SkipBlanks();
            if (Peek() == ')') {
                ++pos_;
                return list;
            }
            if (Peek() != '\'' && Peek() != '#') {
                Fail("expected a string in the list");
            }
            // Strings are separated by blanks alone: ('a' 'b') gives two items, ('a' + 'b') one
            // item, ab.
            list.items.push_back(ParseString());
        }
    }
};

}  // namespace

DfmObject ParseDfm(const AnsiString& text) { return Parser(text).ParseRoot(); }
