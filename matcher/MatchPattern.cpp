#include "matcher/MatchPattern.h"

#include "matcher/CzechLetters.h"

namespace {

constexpr int MaxTextLength = 33;
constexpr int MaxCountDigits = 4;
constexpr int OpenMaximum = 9999;

// Statuses of reading one pattern byte; the errors are the negative match results.
constexpr int ReadOn = 0;
constexpr int Completed = 1;

enum class TElementKind { None, ClassLetter, Literal, Set, Group };

// The element being read: its body and its repeat count.
struct TElement {
    TElementKind Kind = TElementKind::None;
    unsigned char Letter = 0;
    char Text[MaxTextLength + 1] = {};
    int TextLength = 0;
    bool HasDot = false;
    int Digits = 0; // digits of the number being read, before or after the "."
    int Minimum = 1;
    int Maximum = 1;
    int ByteCount = 0;
    int BodyStart = 0;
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

bool InTable(const char* table, unsigned char byte)
{
    for (; *table != '\0'; ++table)
        if (static_cast<unsigned char>(*table) == byte)
            return true;
    return false;
}

bool IsDigit(unsigned char byte)
{
    return byte >= '0' && byte <= '9';
}

bool IsClassLetter(unsigned char byte)
{
    return byte != '\0' && InTable("NAULCcaul$", byte);
}

bool InClass(unsigned char letter, unsigned char byte)
{
    const bool upper = byte >= 'A' && byte <= 'Z';
    const bool lower = byte >= 'a' && byte <= 'z';
    switch (letter) {
    case 'N': return IsDigit(byte);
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
    element.Text[element.TextLength++] = static_cast<char>(byte);
    return ReadOn;
}

// Reads one byte outside a literal and a set that neither ends the level nor is a "|".
int ReadElementByte(TElement& element, unsigned char byte, int groupDepth)
{
    if (byte == '\'') {
        element.Kind = TElementKind::Literal;
        return ReadOn;
    }
    if (byte == '[') {
        element.Kind = TElementKind::Set;
        return ReadOn;
    }
    if (byte == '.' || IsDigit(byte))
        return ReadCount(element, byte);
    if (IsClassLetter(byte)) {
        element.Kind = TElementKind::ClassLetter;
        element.Letter = byte;
        return Completed;
    }
    if (byte == '(') {
        // Chosen: nesting is bounded and a deeper "(" is malformed, so no pattern can exhaust the stack.
        if (groupDepth >= MaxGroupDepth)
            return mpBadPatternChar;
        element.Kind = TElementKind::Group;
        return Completed;
    }
    return mpBadPatternChar;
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

// One repetition of a class letter, literal or set: the bytes it takes at the subject position, or -1.
int TakeBytes(const TElement& element, const char* subject)
{
    if (element.Kind == TElementKind::Literal) {
        for (int i = 0; i < element.TextLength; ++i)
            if (subject[i] != element.Text[i])
                return -1;
        return element.TextLength;
    }
    const auto byte = static_cast<unsigned char>(subject[0]);
    const bool fits = element.Kind == TElementKind::Set
                          ? InTable(element.Text, byte)
                          : InClass(element.Letter, byte);
    return fits ? 1 : -1;
}

// One repetition of the element: mpMatch, mpNoMatch, or an error from a group's body.
int RepeatOnce(const TElement& element, const TMatch& match)
{
    if (element.Kind == TElementKind::Group)
        return EnterGroup(element, match);
    if (match.Subject[match.SubjectPos] == '\0')
        return mpNoMatch;
    const int taken = TakeBytes(element, match.Subject + match.SubjectPos);
    if (taken < 0)
        return mpNoMatch;
    match.SubjectPos += taken;
    return mpMatch;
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
    int count = 0;
    while (count < element.Maximum) {
        const int start = match.SubjectPos;
        const int result = RepeatOnce(element, match);
        if (result < 0)
            return result;
        if (result == mpNoMatch)
            break;
        ++count;
        // A repetition that took nothing would repeat unchanged up to the maximum: count them at once.
        if (match.SubjectPos == start)
            count = element.Maximum;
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
    for (;;) {
        const auto byte = static_cast<unsigned char>(pattern[PatternPos]);
        int status;
        if (InText(element)) {
            status = ReadTextByte(element, byte);
        } else if (byte == '\0' || byte == ')') {
            return EndLevel(level, element, byte, match);
        } else if (byte == '|') {
            status = NextAlternative(level, element, match);
            if (status < 0)
                return status;
            ++PatternPos;
            element = TElement{};
            continue;
        } else {
            status = ReadElementByte(element, byte, GroupDepth);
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
            element = TElement{};
        }
    }
}
