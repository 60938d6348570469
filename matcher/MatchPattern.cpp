#include "matcher/MatchPattern.h"

#include "matcher/CzechLetters.h"

#include <array>
#include <cstdint>

namespace {

constexpr int MaxTextLength = 33;
constexpr int MaxCountDigits = 4;
constexpr int OpenMaximum = 9999;

// Statuses of reading one pattern byte; the errors are the negative match results.
constexpr int ReadOn = 0;
constexpr int Completed = 1;

// What a pattern byte outside a literal and a set can be.
enum class TByteRole : unsigned char { Bad, End, Close, Bar, Quote, Bracket, Dot, Digit, ClassLetter, Open };

constexpr char ClassLetters[] = "NAULCcaul$";

constexpr bool InTable(const char* table, unsigned char byte)
{
    for (; *table != '\0'; ++table)
        if (static_cast<unsigned char>(*table) == byte)
            return true;
    return false;
}

constexpr std::array<TByteRole, 256> MakeByteRoles()
{
    std::array<TByteRole, 256> roles{};
    roles['\0'] = TByteRole::End;
    roles[')'] = TByteRole::Close;
    roles['|'] = TByteRole::Bar;
    roles['\''] = TByteRole::Quote;
    roles['['] = TByteRole::Bracket;
    roles['.'] = TByteRole::Dot;
    roles['('] = TByteRole::Open;
    for (int byte = '0'; byte <= '9'; ++byte)
        roles[byte] = TByteRole::Digit;
    for (const char* letter = ClassLetters; *letter != '\0'; ++letter)
        roles[static_cast<unsigned char>(*letter)] = TByteRole::ClassLetter;
    return roles;
}

// Looked up once per pattern byte, in place of a chain of tests.
constexpr std::array<TByteRole, 256> ByteRoles = MakeByteRoles();

// The members of a set, one bit per byte; the NUL is never one.
struct TByteSet {
    std::uint64_t Words[4];

    void Add(unsigned char byte) { Words[byte >> 6] |= std::uint64_t{1} << (byte & 63); }
    bool Has(unsigned char byte) const { return (Words[byte >> 6] >> (byte & 63)) & 1; }
};

constexpr bool InClass(unsigned char letter, unsigned char byte)
{
    const bool upper = byte >= 'A' && byte <= 'Z';
    const bool lower = byte >= 'a' && byte <= 'z';
    switch (letter) {
    case 'N': return byte >= '0' && byte <= '9';
    case 'A': return upper || lower;
    case 'U': return upper;
    case 'L': return lower;
    case 'a': return upper || lower || InTable(CzechLetters, byte);
    case 'u': return upper || InTable(CzechUpperLetters, byte);
    case 'l': return lower || InTable(CzechLowerLetters, byte);
    case 'C': return byte >= 0x20 && byte <= 0x7E;
    case 'c': return byte >= 0x20;
    case '$': return byte >= 0x01 && byte <= 0x1F;
    default: return false;
    }
}

using TClassTable = std::array<bool, 256>;

constexpr std::array<TClassTable, sizeof ClassLetters - 1> MakeClassTables()
{
    std::array<TClassTable, sizeof ClassLetters - 1> tables{};
    for (std::size_t i = 0; i < tables.size(); ++i)
        for (int byte = 1; byte < 256; ++byte)
            tables[i][byte] = InClass(static_cast<unsigned char>(ClassLetters[i]), static_cast<unsigned char>(byte));
    return tables;
}

// The class tests worked out once, so a repetition costs one lookup; no class accepts the NUL.
constexpr std::array<TClassTable, sizeof ClassLetters - 1> ClassTables = MakeClassTables();

constexpr std::array<unsigned char, 256> MakeClassIndexes()
{
    std::array<unsigned char, 256> indexes{};
    for (std::size_t i = 0; ClassLetters[i] != '\0'; ++i)
        indexes[static_cast<unsigned char>(ClassLetters[i])] = static_cast<unsigned char>(i);
    return indexes;
}

// Where each class letter's table stands in ClassTables.
constexpr std::array<unsigned char, 256> ClassIndexes = MakeClassIndexes();

enum class TElementKind { None, ClassLetter, Literal, Set, Group };

// The element being read: its body and its repeat count. Only Reset's fields need a value per element:
// the text is read up to TextLength, and Members only once a set has begun.
struct TElement {
    TElementKind Kind;
    bool HasDot;
    int Digits; // digits of the number being read, before or after the "."
    int Minimum;
    int Maximum;
    int ByteCount;
    int BodyStart;
    int TextLength;
    const TClassTable* Class;
    TByteSet Members;
    char Text[MaxTextLength];

    void Reset()
    {
        Kind = TElementKind::None;
        HasDot = false;
        Digits = 0;
        Minimum = 1;
        Maximum = 1;
        ByteCount = 0;
        TextLength = 0;
    }
};

// One reading of a list of alternatives.
struct TLevel {
    int Result;
    bool AnyAlternative;
    int AlternativeStart;
    int FurthestEnd;
    int BarRun; // "|" read since the last element byte
};

// What one match shares between its levels.
struct TMatch {
    const char* Subject;
    const char* Pattern;
    int& GroupDepth;
    int& SubjectPos;
    int& PatternPos;
};

bool InText(const TElement& element)
{
    return element.Kind == TElementKind::Literal || element.Kind == TElementKind::Set;
}

// Reads one "." or digit of a repeat count; the first digit of each number replaces what was held.
int ReadCount(TElement& element, unsigned char byte)
{
    if (byte == '.') {
        if (element.HasDot)
            return mpSecondDot;
        if (element.Digits == 0)
            element.Minimum = 0;
        element.HasDot = true;
        element.Digits = 0;
        return ReadOn;
    }
    if (element.Digits == MaxCountDigits)
        return mpNumberTooLong;
    const int held = element.Digits == 0 ? 0 : element.Maximum;
    const int number = held * 10 + (byte - '0');
    if (!element.HasDot)
        element.Minimum = number;
    element.Maximum = number;
    ++element.Digits;
    return ReadOn;
}

// Reads one byte inside a literal or a set.
int ReadTextByte(TElement& element, unsigned char byte)
{
    const bool literal = element.Kind == TElementKind::Literal;
    if (byte == '\0')
        return literal ? mpOpenLiteral : mpOpenSet;
    if (byte == (literal ? '\'' : ']'))
        return Completed;
    if (element.TextLength == MaxTextLength)
        return mpTextTooLong;
    if (literal)
        element.Text[element.TextLength] = static_cast<char>(byte);
    else
        element.Members.Add(byte);
    ++element.TextLength;
    return ReadOn;
}

// Reads one byte outside a literal and a set that neither ends the level nor is a "|".
int ReadElementByte(TElement& element, unsigned char byte, TByteRole role, int groupDepth)
{
    switch (role) {
    case TByteRole::Quote:
        element.Kind = TElementKind::Literal;
        return ReadOn;
    case TByteRole::Bracket:
        element.Kind = TElementKind::Set;
        element.Members = TByteSet{};
        return ReadOn;
    case TByteRole::Dot:
    case TByteRole::Digit:
        return ReadCount(element, byte);
    case TByteRole::ClassLetter:
        element.Kind = TElementKind::ClassLetter;
        element.Class = &ClassTables[ClassIndexes[byte]];
        return Completed;
    case TByteRole::Open:
        // Chosen: nesting is bounded and a deeper "(" is malformed, so no pattern can exhaust the stack.
        if (groupDepth >= MaxGroupDepth)
            return mpBadPatternChar;
        element.Kind = TElementKind::Group;
        return Completed;
    default:
        return mpBadPatternChar;
    }
}

void CountAlternative(TLevel& level, int subjectPos)
{
    level.AnyAlternative = true;
    if (subjectPos > level.FurthestEnd)
        level.FurthestEnd = subjectPos;
}

// A "|": closes the current alternative and starts the next one at the level's start.
int NextAlternative(TLevel& level, const TElement& element, const TMatch& match)
{
    if (level.BarRun > 0)
        return mpEmptyAlternative;
    // Chosen: a count with no element before "|" is malformed, as it is before the end of a level.
    if (element.ByteCount > 0)
        return mpCountWithoutElement;
    if (match.GroupDepth == 0 && match.Subject[match.SubjectPos] != '\0')
        level.Result = mpNoMatch;
    if (level.Result == mpMatch)
        CountAlternative(level, match.SubjectPos);
    level.Result = mpMatch;
    match.SubjectPos = level.AlternativeStart;
    ++level.BarRun;
    return ReadOn;
}

// The pattern's NUL or a ")": closes the last alternative and gives the level's result.
int EndLevel(TLevel& level, const TElement& element, unsigned char byte, const TMatch& match)
{
    if (level.BarRun > 0)
        return mpEmptyAlternative;
    if (element.ByteCount > 0)
        return mpCountWithoutElement;
    const bool inGroup = match.GroupDepth > 0;
    // Chosen: a ")" with no open group, and a pattern that ends inside a group, are malformed rather
    // than matched as if the wrong level had ended.
    if ((byte == ')') != inGroup)
        return mpBadPatternChar;
    if (inGroup) {
        if (level.Result == mpMatch)
            CountAlternative(level, match.SubjectPos);
        match.SubjectPos = level.FurthestEnd;
    } else if (match.Subject[match.SubjectPos] != '\0') {
        level.Result = mpNoMatch;
    }
    return level.AnyAlternative ? mpMatch : level.Result;
}

// One repetition of a group: a nested level over its body, then past its ")".
int EnterGroup(const TElement& element, const TMatch& match)
{
    match.PatternPos = element.BodyStart;
    ++match.GroupDepth;
    const int result =
        MatchPatternAt(match.Subject, match.Pattern, match.GroupDepth, match.SubjectPos, match.PatternPos);
    --match.GroupDepth;
    if (result >= 0)
        ++match.PatternPos;
    return result;
}

// A group with maximum 0 is read for its errors against an empty subject, so it matches nothing.
int PassOverGroup(const TElement& element, const TMatch& match)
{
    int nowhere = 0;
    const TMatch reading{"", match.Pattern, match.GroupDepth, nowhere, match.PatternPos};
    const int result = EnterGroup(element, reading);
    return result < 0 ? result : ReadOn;
}

// Repetitions of a group up to its maximum: the count, or an error from the group's body.
int RepeatGroup(const TElement& element, const TMatch& match)
{
    int count = 0;
    while (count < element.Maximum) {
        const int start = match.SubjectPos;
        const int result = EnterGroup(element, match);
        if (result < 0)
            return result;
        if (result == mpNoMatch)
            break;
        ++count;
        // A repetition that took nothing would repeat unchanged up to the maximum: count them at once.
        if (match.SubjectPos == start)
            count = element.Maximum;
    }
    return count;
}

// Repetitions of a literal up to its maximum; the subject's NUL ends them, even for the empty literal.
int RepeatLiteral(const TElement& element, const TMatch& match)
{
    const char* subject = match.Subject;
    int count = 0;
    while (count < element.Maximum && subject[match.SubjectPos] != '\0') {
        const char* at = subject + match.SubjectPos;
        for (int i = 0; i < element.TextLength; ++i)
            if (at[i] != element.Text[i])
                return count;
        ++count;
        if (element.TextLength == 0)
            return element.Maximum;
        match.SubjectPos += element.TextLength;
    }
    return count;
}

// Repetitions of a class letter or a set, one subject byte each; the subject's NUL is accepted by none.
template <class TAccepts>
int RepeatByte(const TElement& element, const TMatch& match, TAccepts accepts)
{
    const auto* subject = reinterpret_cast<const unsigned char*>(match.Subject);
    const int start = match.SubjectPos;
    const int end = start + element.Maximum;
    int pos = start;
    while (pos < end && accepts(subject[pos]))
        ++pos;
    match.SubjectPos = pos;
    return pos - start;
}

// Applies a completed element: as many repetitions as it can take up to its maximum, then its minimum.
int ApplyElement(TElement& element, TLevel& level, const TMatch& match)
{
    if (element.HasDot && element.Digits == 0)
        element.Maximum = OpenMaximum;
    if (element.Minimum > element.Maximum)
        return mpMaxBelowMin;
    if (element.Maximum == 0)
        return element.Kind == TElementKind::Group ? PassOverGroup(element, match) : ReadOn;
    int count;
    switch (element.Kind) {
    case TElementKind::Group:
        count = RepeatGroup(element, match);
        if (count < 0)
            return count;
        break;
    case TElementKind::Literal:
        count = RepeatLiteral(element, match);
        break;
    case TElementKind::Set:
        count = RepeatByte(element, match, [&element](unsigned char byte) { return element.Members.Has(byte); });
        break;
    default:
        count = RepeatByte(element, match, [&table = *element.Class](unsigned char byte) { return table[byte]; });
        break;
    }
    if (count < element.Minimum)
        level.Result = mpNoMatch;
    return ReadOn;
}

} // namespace

int MatchPattern(const char* subject, const char* pattern)
{
    int groupDepth = 0;
    int subjectPos = 0;
    int patternPos = 0;
    return MatchPatternAt(subject, pattern, groupDepth, subjectPos, patternPos);
}

int MatchPatternAt(const char* subject, const char* pattern, int& GroupDepth, int& SubjectPos,
                   int& PatternPos)
{
    // Cursor rules, for every level: PatternPos moves past each byte read, except the NUL or ")" that
    // ends a level, where it rests; SubjectPos moves only over bytes an element took, never over the
    // subject's NUL, and goes back to the level's start for each alternative; GroupDepth is one higher
    // for the length of each nested level.
    const TMatch match{subject, pattern, GroupDepth, SubjectPos, PatternPos};
    TLevel level{mpMatch, false, SubjectPos, SubjectPos, 0};
    TElement element;
    element.Reset();
    for (;;) {
        const auto byte = static_cast<unsigned char>(pattern[PatternPos]);
        int status;
        if (InText(element)) {
            status = ReadTextByte(element, byte);
        } else {
            const TByteRole role = ByteRoles[byte];
            if (role == TByteRole::End || role == TByteRole::Close)
                return EndLevel(level, element, byte, match);
            if (role == TByteRole::Bar) {
                status = NextAlternative(level, element, match);
                if (status < 0)
                    return status;
                ++PatternPos;
                element.Reset();
                continue;
            }
            status = ReadElementByte(element, byte, role, GroupDepth);
        }
        if (status < 0)
            return status;
        ++PatternPos;
        ++element.ByteCount;
        level.BarRun = 0;
        if (status == Completed) {
            element.BodyStart = PatternPos;
            status = ApplyElement(element, level, match);
            if (status < 0)
                return status;
            element.Reset();
        }
    }
}
