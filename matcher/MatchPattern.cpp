#include "matcher/MatchPattern.h"

#include "matcher/CzechLetters.h"

#include <array>
#include <cstdint>

namespace {

using TByte = unsigned char;

constexpr int MaxTextLength = 33;
constexpr int MaxCountDigits = 4;
constexpr int OpenMaximum = 9999;

constexpr char ClassLetters[] = "NAULCcaul$";

constexpr bool InTable(const char* table, TByte byte) {
    for (; *table != '\0'; ++table)
        if (static_cast<TByte>(*table) == byte)
            return true;
    return false;
}

constexpr bool InClass(char letter, TByte byte) {
    const bool upper = byte >= 'A' && byte <= 'Z';
    const bool lower = byte >= 'a' && byte <= 'z';
    switch (letter) {
        case 'N':
            return byte >= '0' && byte <= '9';
        case 'A':
            return upper || lower;
        case 'U':
            return upper;
        case 'L':
            return lower;
        case 'a':
            return upper || lower || InTable(CzechLetters, byte);
        case 'u':
            return upper || InTable(CzechUpperLetters, byte);
        case 'l':
            return lower || InTable(CzechLowerLetters, byte);
        case 'C':
            return byte >= 0x20 && byte <= 0x7E;
        case 'c':
            return byte >= 0x20;
        case '$':
            return byte >= 0x01 && byte <= 0x1F;
        default:
            return false;
    }
}

using TClassBits = std::uint16_t;

// The bit of a class letter in ClassMembers.
constexpr TClassBits ClassBit(char letter) {
    int index = 0;
    while (ClassLetters[index] != letter)
        ++index;
    return static_cast<TClassBits>(1u << index);
}

constexpr std::array<TClassBits, 256> MakeClassMembers() {
    std::array<TClassBits, 256> members{};
    for (int byte = 1; byte < 256; ++byte)
        for (const char* letter = ClassLetters; *letter != '\0'; ++letter)
            if (InClass(*letter, static_cast<TByte>(byte)))
                members[byte] |= ClassBit(*letter);
    return members;
}

// For each subject byte, the classes that accept it, one bit per class letter; the NUL is in none. One
// lookup a byte whatever the class: a Czech word under "a" matches in 195 ns against 273 ns when its
// letters are sought in the tables one by one (the system's patterns measure alike either way).
constexpr std::array<TClassBits, 256> ClassMembers = MakeClassMembers();

// The repeat count of an element.
struct TCount {
    int Minimum;
    int Maximum;
};

// An element without a count.
constexpr TCount Once{1, 1};

// Status of a step that neither failed nor ended the level; not a match result.
constexpr int ReadOn = 2;

// One reading of a list of alternatives. The cursor's positions are held here as pointers while the level
// reads, and written back to the shared cursor around each nested level and at the end.
struct TLevel {
    const TByte* Subject;
    const TByte* Pattern;
    const TByte* Read;   // the next pattern byte
    const TByte* Match;  // the next subject byte
    const TByte* AlternativeStart;
    const TByte* FurthestEnd;
    const TByte* BarEnd;  // just past the last "|" read: the bar run is above 0 while Read is here
    int GroupDepth;
    int Result;           // of the current alternative
    bool AnyAlternative;  // an alternative of the level has counted
};

// Reads the digits of one number of a repeat count; the number of digits, or mpNumberTooLong at a fifth.
[[gnu::always_inline]] inline int ReadNumber(const TByte*& read, int& number) {
    int digits = 0;
    for (unsigned digit; (digit = static_cast<unsigned>(*read - '0')) < 10; ++read) {
        if (digits == MaxCountDigits)
            return mpNumberTooLong;
        number = number * 10 + static_cast<int>(digit);
        ++digits;
    }
    return digits;
}

// Reads a repeat count, which arrives as Once, up to the byte after it. The first digit of each number replaces what was held,
// so after a "." the maximum is the number after it, or the open maximum when no digit follows.
[[gnu::always_inline]] inline int ReadCount(TLevel& level, TCount& count) {
    const TByte* read = level.Read;
    int number = 0;
    const int before = ReadNumber(read, number);
    if (before < 0)
        return before;
    if (before > 0)
        count = TCount{number, number};
    if (*read == '.') {
        ++read;
        if (before == 0)
            count.Minimum = 0;
        number = 0;
        const int after = ReadNumber(read, number);
        if (after < 0)
            return after;
        if (*read == '.')
            return mpSecondDot;
        count.Maximum = after > 0 ? number : OpenMaximum;
    }
    level.Read = read;
    return ReadOn;
}

// An element that fell short of its minimum fails its alternative; reading goes on all the same.
[[gnu::always_inline]] inline void Require(TLevel& level, int taken, const TCount& count) {
    if (taken < count.Minimum)
        level.Result = mpNoMatch;
}

// A class letter: one subject byte per repetition.
[[gnu::always_inline]] inline int ApplyClass(TLevel& level, const TCount& count, TClassBits classBit) {
    ++level.Read;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    const TByte* match = level.Match;
    int left = count.Maximum;
    while (left > 0 && (ClassMembers[*match] & classBit) != 0) {
        ++match;
        --left;
    }
    level.Match = match;
    Require(level, count.Maximum - left, count);
    return ReadOn;
}

// Reads the text of a literal or a set where it stands, up to its closing byte, and tells whether probe
// is one of its bytes.
[[gnu::always_inline]] inline int ReadText(TLevel& level, TByte close, int openError, int& length, TByte probe,
                                           bool& found) {
    const TByte* text = level.Read + 1;
    const TByte* end = text;
    bool seen = false;
    // Two bytes a turn: the Code 39 pattern matches in 116 ns a call against 126 ns byte by byte.
    for (;; end += 2) {
        if (end[0] == close || end[0] == '\0')
            break;
        seen |= end[0] == probe;
        if (end[1] == close || end[1] == '\0') {
            ++end;
            break;
        }
        seen |= end[1] == probe;
    }
    // The 34th byte comes before whatever ended the text.
    if (end - text > MaxTextLength)
        return mpTextTooLong;
    if (*end == '\0')
        return openError;
    length = static_cast<int>(end - text);
    found = seen;
    level.Read = end + 1;
    return ReadOn;
}

// A literal: its bytes at the subject position, per repetition; the subject's NUL ends the repetitions,
// even for the empty literal.
[[gnu::always_inline]] inline int ApplyLiteral(TLevel& level, const TCount& count) {
    const TByte* text = level.Read + 1;
    int length = 0;
    bool found = false;
    const int status = ReadText(level, '\'', mpOpenLiteral, length, '\0', found);
    if (status != ReadOn)
        return status;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    const TByte* match = level.Match;
    int taken = 0;
    while (taken < count.Maximum && *match != '\0') {
        int i = 0;
        while (i < length && match[i] == text[i])
            ++i;
        if (i < length)
            break;
        ++taken;
        if (length == 0) {
            taken = count.Maximum;
            break;
        }
        match += length;
    }
    level.Match = match;
    Require(level, taken, count);
    return ReadOn;
}

// The members of a set, one bit per byte, for repetitions after the first; the NUL is never one.
class TByteSet {
public:
    TByteSet(const TByte* members, int length) {
        for (int i = 0; i < length; ++i)
            words_[members[i] >> 6] |= std::uint64_t{1} << (members[i] & 63);
    }
    bool Has(TByte byte) const { return (words_[byte >> 6] >> (byte & 63)) & 1; }

private:
    std::uint64_t words_[4] = {};
};

// A set: one subject byte per repetition that is a member. The first byte is tested while the set is
// read; only a set that may repeat further gets its members as bits.
[[gnu::always_inline]] inline int ApplySet(TLevel& level, const TCount& count) {
    const TByte* members = level.Read + 1;
    const TByte* match = level.Match;
    int length = 0;
    bool found = false;
    const int status = ReadText(level, ']', mpOpenSet, length, *match, found);
    if (status != ReadOn)
        return status;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    int taken = 0;
    if (found && count.Maximum > 0) {
        ++match;
        ++taken;
        if (taken < count.Maximum && *match != '\0') {
            const TByteSet set(members, length);
            while (taken < count.Maximum && set.Has(*match)) {
                ++match;
                ++taken;
            }
        }
    }
    level.Match = match;
    Require(level, taken, count);
    return ReadOn;
}

// One repetition of a group: a nested level over its body from the shared cursor.
[[gnu::always_inline]] inline int EnterGroup(const TLevel& level, const TByte* body, MatchCursor& cursor) {
    cursor.PatternPos = static_cast<int>(body - level.Pattern);
    cursor.SubjectPos = static_cast<int>(level.Match - level.Subject);
    return MatchPatternAt(reinterpret_cast<const char*>(level.Subject), reinterpret_cast<const char*>(level.Pattern),
                          cursor);
}

// A group: one nested level per repetition, then past its ")". A group with maximum 0 is read for its
// errors against an empty subject, so it matches nothing.
[[gnu::always_inline]] inline int ApplyGroup(TLevel& level, const TCount& count, MatchCursor& cursor) {
    // Chosen: nesting is bounded and a deeper "(" is malformed, so no pattern can exhaust the stack.
    if (level.GroupDepth >= MaxGroupDepth)
        return mpBadPatternChar;
    const TByte* body = level.Read + 1;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    if (count.Maximum == 0) {
        MatchCursor reading{static_cast<int>(body - level.Pattern), 0, level.GroupDepth + 1};
        const int result = MatchPatternAt("", reinterpret_cast<const char*>(level.Pattern), reading);
        if (result < 0)
            return result;
        level.Read = level.Pattern + reading.PatternPos + 1;
        return ReadOn;
    }
    cursor.GroupDepth = level.GroupDepth + 1;
    int taken = 0;
    for (;;) {
        const int result = EnterGroup(level, body, cursor);
        if (result < 0)
            return result;
        if (result == mpNoMatch)
            break;
        ++taken;
        const TByte* end = level.Subject + cursor.SubjectPos;
        // A repetition that took nothing would repeat unchanged up to the maximum: count them at once.
        if (end == level.Match) {
            taken = count.Maximum;
            break;
        }
        level.Match = end;
        if (taken == count.Maximum)
            break;
    }
    cursor.GroupDepth = level.GroupDepth;
    level.Read = level.Pattern + cursor.PatternPos + 1;
    Require(level, taken, count);
    return ReadOn;
}

// An alternative that reached its end with every minimum met: the level fits, ending at least here.
[[gnu::always_inline]] inline void CountAlternative(TLevel& level) {
    level.AnyAlternative = true;
    if (level.Match > level.FurthestEnd)
        level.FurthestEnd = level.Match;
}

// A "|": closes the current alternative and starts the next one at the level's start.
[[gnu::always_inline]] inline int NextAlternative(TLevel& level) {
    if (level.Read == level.BarEnd)
        return mpEmptyAlternative;
    if (level.GroupDepth == 0 && *level.Match != '\0')
        level.Result = mpNoMatch;
    if (level.Result == mpMatch)
        CountAlternative(level);
    level.Result = mpMatch;
    level.Match = level.AlternativeStart;
    level.BarEnd = ++level.Read;
    return ReadOn;
}

// The pattern's NUL or a ")": closes the last alternative and gives the level's result.
[[gnu::always_inline]] inline int EndLevel(TLevel& level, TByte byte, MatchCursor& cursor) {
    if (level.Read == level.BarEnd)
        return mpEmptyAlternative;
    // Chosen: a ")" with no open group, and a pattern that ends inside a group, are malformed rather
    // than matched as if the wrong level had ended.
    const bool inGroup = level.GroupDepth > 0;
    if ((byte == ')') != inGroup)
        return mpBadPatternChar;
    if (inGroup) {
        if (level.Result == mpMatch)
            CountAlternative(level);
        level.Match = level.FurthestEnd;
    } else if (*level.Match != '\0') {
        level.Result = mpNoMatch;
    }
    cursor.PatternPos = static_cast<int>(level.Read - level.Pattern);
    cursor.SubjectPos = static_cast<int>(level.Match - level.Subject);
    return level.AnyAlternative ? mpMatch : level.Result;
}

int ReadCountedElement(TLevel& level, MatchCursor& cursor);

// Reads the byte at the pattern position: an element's body (after its count when Counted), a count, a
// "|" or the end of the level; applies what it completes. Gives ReadOn, or the level's result at its end.
template <bool Counted>
[[gnu::always_inline]] inline int ReadElement(TLevel& level, const TCount& count, MatchCursor& cursor) {
    const TByte byte = *level.Read;
    switch (byte) {
        case 'N':
            return ApplyClass(level, count, ClassBit('N'));
        case 'A':
            return ApplyClass(level, count, ClassBit('A'));
        case 'U':
            return ApplyClass(level, count, ClassBit('U'));
        case 'L':
            return ApplyClass(level, count, ClassBit('L'));
        case 'C':
            return ApplyClass(level, count, ClassBit('C'));
        case 'c':
            return ApplyClass(level, count, ClassBit('c'));
        case 'a':
            return ApplyClass(level, count, ClassBit('a'));
        case 'u':
            return ApplyClass(level, count, ClassBit('u'));
        case 'l':
            return ApplyClass(level, count, ClassBit('l'));
        case '$':
            return ApplyClass(level, count, ClassBit('$'));
        case '\'':
            return ApplyLiteral(level, count);
        case '[':
            return ApplySet(level, count);
        case '(':
            return ApplyGroup(level, count, cursor);
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
        case '.':
            // A count is read whole, so only a count's first byte gets here.
            if constexpr (!Counted)
                return ReadCountedElement(level, cursor);
            else
                return mpBadPatternChar;
        case '|':
            // Chosen: a count with no element before "|" is malformed, as it is before the end of a level.
            if constexpr (Counted)
                return mpCountWithoutElement;
            else
                return NextAlternative(level);
        case ')':
        case '\0':
            if constexpr (Counted)
                return mpCountWithoutElement;
            else
                return EndLevel(level, byte, cursor);
        default:
            return mpBadPatternChar;
    }
}

// An element with a repeat count.
[[gnu::always_inline]] inline int ReadCountedElement(TLevel& level, MatchCursor& cursor) {
    TCount count{1, 1};
    const int status = ReadCount(level, count);
    if (status != ReadOn)
        return status;
    return ReadElement<true>(level, count, cursor);
}

// Reads and applies one element per turn, each where it stands, up to the end of the level.
[[gnu::always_inline]] inline int ReadLevel(TLevel& level, MatchCursor& cursor) {
    for (;;) {
        const int status = ReadElement<false>(level, Once, cursor);
        if (status != ReadOn)
            return status;
    }
}

}  // namespace

int MatchPattern(const char* subject, const char* pattern) {
    MatchCursor cursor{0, 0, 0};
    return MatchPatternAt(subject, pattern, cursor);
}

int MatchPatternAt(const char* subject, const char* pattern, MatchCursor& cursor) {
    // Cursor rules, for every level: PatternPos moves past each byte read, except the NUL or ")" that
    // ends a level, where it rests; SubjectPos moves only over bytes an element took, never over the
    // subject's NUL, and goes back to the level's start for each alternative; GroupDepth is one higher
    // for the length of each nested level.
    const auto* subjectBytes = reinterpret_cast<const TByte*>(subject);
    const auto* patternBytes = reinterpret_cast<const TByte*>(pattern);
    const TByte* start = subjectBytes + cursor.SubjectPos;
    TLevel level{
        subjectBytes, patternBytes, patternBytes + cursor.PatternPos, start, start, start, nullptr, cursor.GroupDepth,
        mpMatch,      false};
    return ReadLevel(level, cursor);
}
