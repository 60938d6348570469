#include "matcher/MatchPattern.h"

#include "matcher/CzechLetters.h"
#include "matcher/TextBlock.h"

#include <array>
#include <bit>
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

// For one class letter, whether it accepts each subject byte; the NUL is accepted by none.
using TClassTable = std::array<bool, 256>;

constexpr int ClassCount = sizeof(ClassLetters) - 1;

constexpr std::array<TClassTable, ClassCount> MakeClassTables() {
    std::array<TClassTable, ClassCount> tables{};
    for (int index = 0; index < ClassCount; ++index)
        for (int byte = 1; byte < 256; ++byte)
            tables[index][byte] = InClass(ClassLetters[index], static_cast<TByte>(byte));
    return tables;
}

// One lookup a byte whatever the class: a Czech word under "a" matches in 195 ns against 273 ns when its
// letters are sought in the tables one by one (the system's patterns measure alike either way).
constexpr std::array<TClassTable, ClassCount> ClassTables = MakeClassTables();

constexpr std::array<const TClassTable*, 256> MakeClassOf() {
    std::array<const TClassTable*, 256> classes{};
    for (int index = 0; index < ClassCount; ++index)
        classes[static_cast<TByte>(ClassLetters[index])] = &ClassTables[index];
    return classes;
}

// The repeat count of an element.
struct TCount {
    int Minimum;
    int Maximum;
};

// An element without a count.
constexpr TCount Once{1, 1};

// Status of a step that neither failed nor ended the level; not a match result.
constexpr int ReadOn = 2;

// The level's result as bits: the current alternative still fits; an alternative of the level has counted.
constexpr unsigned CurrentFits = 1;
constexpr unsigned AnyFits = 2;

// One reading of a list of alternatives. The positions are held as pointers; only MatchPatternAt turns
// them into the cursor's indexes, so no level keeps the texts' starts live.
struct TLevel {
    const TByte* Read;   // the next pattern byte
    const TByte* Match;  // the next subject byte
    const TByte* AlternativeStart;
    const TByte* FurthestEnd;
    int GroupDepth;
    // CurrentFits and AnyFits. One word for both stays in a register: the Code 39 pattern on "CODE39"
    // takes 1,619 instructions against 1,633 with an int and a bool.
    unsigned Fits;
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
        level.Fits &= ~CurrentFits;
}

// The classes that are one run of byte values, which a block tests at once; an empty run, Last below First,
// for the others.
constexpr TByteRange RangeOf(char letter) {
    switch (letter) {
        case 'N':
            return MakeByteRange('0', '9');
        case 'U':
            return MakeByteRange('A', 'Z');
        case 'L':
            return MakeByteRange('a', 'z');
        case 'C':
            return MakeByteRange(0x20, 0x7E);
        case 'c':
            return MakeByteRange(0x20, 0xFF);
        case '$':
            return MakeByteRange(0x01, 0x1F);
        default:
            return MakeByteRange(1, 0);
    }
}

constexpr bool IsRun(const TByteRange& range) { return range.First <= range.Last; }

constexpr bool RangesAgreeWithClasses() {
    for (const char* letter = ClassLetters; *letter != '\0'; ++letter) {
        const TByteRange range = RangeOf(*letter);
        if (!IsRun(range))
            continue;
        // The NUL is in no class, and a block's range test takes fewer than all 256 values.
        if (range.First == 0 || range.Last - range.First >= 255)
            return false;
        for (int byte = 1; byte < 256; ++byte)
            if (InClass(*letter, static_cast<TByte>(byte)) != range.Holds(static_cast<TByte>(byte)))
                return false;
    }
    return true;
}
static_assert(RangesAgreeWithClasses());

constexpr std::array<TByteRange, ClassCount> MakeRangeTests() {
    std::array<TByteRange, ClassCount> tests{};
    for (int index = 0; index < ClassCount; ++index)
        tests[index] = RangeOf(ClassLetters[index]);
    return tests;
}

constexpr std::array<TByteRange, ClassCount> RangeTests = MakeRangeTests();

constexpr std::array<const TByteRange*, 256> MakeRangeOf() {
    std::array<const TByteRange*, 256> ranges{};
    for (int index = 0; index < ClassCount; ++index)
        if (IsRun(RangeTests[index]))
            ranges[static_cast<TByte>(ClassLetters[index])] = &RangeTests[index];
    return ranges;
}

// How many bytes from match, up to maximum, lie in range, a block at a time. The NUL lies in no range, so
// no block past the subject's end is read.
inline int TakeRange(const TByte* match, int maximum, const TByteRange& range) {
    int taken = 0;
    // The first block apart, as the run most often ends in it: it needs no offset.
    if (TTextBlock::FitsAt(match)) {
        taken = std::countr_zero(~TTextBlock(match).InRange(range) | 1u << TTextBlock::Size);
        if (taken < TTextBlock::Size || taken >= maximum)
            return taken < maximum ? taken : maximum;
    }
    for (;;) {
        const TByte* at = match + taken;
        if (!TTextBlock::FitsAt(at)) {
            if (taken >= maximum || !range.Holds(*at))
                return taken;
            ++taken;
            continue;
        }
        // The bit above the block is set, so the run ends within the block, and the count needs no test for 0.
        const int run = std::countr_zero(~TTextBlock(at).InRange(range) | 1u << TTextBlock::Size);
        taken += run;
        if (run < TTextBlock::Size || taken >= maximum)
            return taken < maximum ? taken : maximum;
    }
}

// What a pattern byte read outside a literal and a set stands for: one bit for each kind, none for a byte
// that is not allowed. Bits, not numbers, so that the compiler keeps the tests of the kinds as branches of
// their own and does not fold them into one jump through a table.
enum TByteKind : TByte {
    IsClass = 1,
    IsBar = 2,
    IsGroupEnd = 4,
    IsSet = 8,
    IsGroup = 16,
    IsCount = 32,
    IsLiteral = 64,
    IsPatternEnd = 128,
};

constexpr std::array<TByte, 256> MakeByteKinds() {
    std::array<TByte, 256> kinds{};
    for (const char* letter = ClassLetters; *letter != '\0'; ++letter)
        kinds[static_cast<TByte>(*letter)] = IsClass;
    for (TByte digit = '0'; digit <= '9'; ++digit)
        kinds[digit] = IsCount;
    kinds['.'] = IsCount;
    kinds['\''] = IsLiteral;
    kinds['['] = IsSet;
    kinds['('] = IsGroup;
    kinds['|'] = IsBar;
    kinds[')'] = IsGroupEnd;
    kinds['\0'] = IsPatternEnd;
    return kinds;
}

// What the reading of a pattern byte looks up, side by side so that one register holds where they lie.
struct TPatternTables {
    std::array<TByte, 256> Kinds;
    std::array<const TClassTable*, 256> ClassOf;      // for each class letter, its table
    std::array<const TByteRange*, 256> RangeOfClass;  // a class that is one run of values, its test; or nullptr
};

constexpr TPatternTables Tables{MakeByteKinds(), MakeClassOf(), MakeRangeOf()};

// How many bytes from match, up to maximum, the class accepts. A run of more than a few bytes of a range
// class is tested a block at a time: 12 digits take 24 instructions so against 56 four bytes a turn.
[[gnu::always_inline]] inline int TakeClass(const TByte* match, int maximum, TByte letter) {
    const TByteRange* range = Tables.RangeOfClass[letter];
    if (maximum > 4 && range != nullptr)
        return TakeRange(match, maximum, *range);
    const TClassTable& accepts = *Tables.ClassOf[letter];
    const TByte* end = match;
    int left = maximum;
    while (left >= 4 && accepts[end[0]] && accepts[end[1]] && accepts[end[2]] && accepts[end[3]]) {
        end += 4;
        left -= 4;
    }
    while (left > 0 && accepts[*end]) {
        ++end;
        --left;
    }
    return maximum - left;
}

// A class letter: one subject byte per repetition.
[[gnu::always_inline]] inline int ApplyClass(TLevel& level, const TCount& count, TByte letter) {
    ++level.Read;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    const int taken = TakeClass(level.Match, count.Maximum, letter);
    level.Match += taken;
    Require(level, taken, count);
    return ReadOn;
}

// The byte that ends the text starting at text, its closer or the pattern's NUL, a block at a time; found
// tells whether probe is one of the text's bytes. The set "-. $/+%" is read in 31 instructions so against
// 42 four bytes a turn.
inline const TByte* TextEnd(const TByte* text, TByte closer, TByte probe, bool& found) {
    bool seen = false;
    for (;;) {
        if (!TTextBlock::FitsAt(text)) {
            if (*text == closer || *text == '\0') {
                found = seen;
                return text;
            }
            seen = seen || *text == probe;
            ++text;
            continue;
        }
        const TTextBlock block(text);
        const unsigned ends = block.Equal(closer) | block.Equal('\0');
        const unsigned hits = block.Equal(probe);
        if (ends != 0) {
            const unsigned first = ends & (0u - ends);
            found = seen || (hits & (first - 1)) != 0;
            return text + std::countr_zero(ends);
        }
        seen = seen || hits != 0;
        text += TTextBlock::Size;
    }
}

// Checks the text of a literal or a set, from the byte after its opening byte up to end, the byte that
// ended it; moves past it.
[[gnu::always_inline]] inline int CloseText(TLevel& level, const TByte* end, int openError, int& length) {
    const TByte* text = level.Read + 1;
    // The 34th byte comes before whatever ended the text.
    if (end - text > MaxTextLength)
        return mpTextTooLong;
    if (*end == '\0')
        return openError;
    length = static_cast<int>(end - text);
    level.Read = end + 1;
    return ReadOn;
}

// How many times, up to maximum, the subject holds the literal's bytes from match on; the subject's NUL
// ends the repetitions, even for the empty literal. Out of line, it keeps its registers out of the rest.
[[gnu::noinline]] int TakeLiteral(const TByte* text, int length, const TByte* match, int maximum) {
    int taken = 0;
    while (taken < maximum && *match != '\0') {
        int i = 0;
        while (i < length && match[i] == text[i])
            ++i;
        if (i < length)
            break;
        ++taken;
        if (length == 0)
            return maximum;
        match += length;
    }
    return taken;
}

// A literal: its bytes at the subject position, per repetition; the subject's NUL ends the repetitions,
// even for the empty literal.
[[gnu::always_inline]] inline int ApplyLiteral(TLevel& level, const TCount& count) {
    const TByte* text = level.Read + 1;
    int length = 0;
    bool found = false;
    const int status = CloseText(level, TextEnd(text, '\'', '\'', found), mpOpenLiteral, length);
    if (status != ReadOn)
        return status;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    const int taken = TakeLiteral(text, length, level.Match, count.Maximum);
    level.Match += taken * length;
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
// read; only a set that may repeat further gets its members as bits. A set that ends within the block at
// its start, as the system's does, is read from that one block and needs no test of its length: from
// the test of its kind on, the Code 39 pattern's set takes 33 instructions so against 49 through TextEnd.
[[gnu::always_inline]] inline int ApplySet(TLevel& level, const TCount& count) {
    const TByte* members = level.Read + 1;
    const TByte* match = level.Match;
    int length = 0;
    bool found = false;
    bool read = false;
    if (TTextBlock::FitsAt(members)) {
        const TTextBlock block(members);
        const unsigned ends = block.Equal(']') | block.Equal('\0');
        if (ends != 0) {
            // A set that ends within its first block is short enough.
            const int end = std::countr_zero(ends);
            if (members[end] == '\0')
                return mpOpenSet;
            // The subject's byte is found when it comes before the end; "]" and the NUL are no members.
            found = std::countr_zero(block.Equal(*match) | 1u << TTextBlock::Size) < end;
            length = end;
            level.Read = members + end + 1;
            read = true;
        }
    }
    if (!read) {
        const int status = CloseText(level, TextEnd(members, ']', *match, found), mpOpenSet, length);
        if (status != ReadOn)
            return status;
    }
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

// Where a level stands: the top level, a group in it, or a group in a group. A group in the top level is
// read in place, so that its repetitions cost no call: the system's groups are all such.
enum class TLevelPlace { Top, Group, InnerGroup };

template <TLevelPlace Place>
[[gnu::always_inline]] inline int ReadLevel(TLevel& level);

int MatchGroupLevel(TLevel& level);

// One repetition of a group: a nested level over its body, which leaves in inner where it ended. A group
// of the top level is read in place; a deeper one in a call of its own.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int EnterGroup(const TLevel& level, const TByte* body, const TByte* match,
                                             TLevel& inner) {
    inner = TLevel{body, match, match, match, level.GroupDepth + 1, CurrentFits};
    if constexpr (Place == TLevelPlace::Top)
        return ReadLevel<TLevelPlace::Group>(inner);
    else
        return MatchGroupLevel(inner);
}

// A group: one nested level per repetition, then past its ")". A group with maximum 0 is read for its
// errors against an empty subject, so it matches nothing.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int ApplyGroup(TLevel& level, const TCount& count) {
    // Chosen: nesting is bounded and a deeper "(" is malformed, so no pattern can exhaust the stack.
    if (level.GroupDepth >= MaxGroupDepth)
        return mpBadPatternChar;
    const TByte* body = level.Read + 1;
    if (count.Minimum > count.Maximum)
        return mpMaxBelowMin;
    if (count.Maximum == 0) {
        static constexpr TByte NoSubject[] = "";
        TLevel reading;
        const int result = EnterGroup<TLevelPlace::InnerGroup>(level, body, NoSubject, reading);
        if (result < 0)
            return result;
        level.Read = reading.Read + 1;
        return ReadOn;
    }
    // Counted down, the repetitions left need no second live bound in the loop.
    int left = count.Maximum;
    TLevel end;
    for (;;) {
        const int result = EnterGroup<Place>(level, body, level.Match, end);
        if (result < 0)
            return result;
        if (result == mpNoMatch)
            break;
        // A repetition that took nothing would repeat unchanged up to the maximum: count them at once.
        if (--left == 0 || end.Match == level.Match) {
            left = 0;
            level.Match = end.Match;
            break;
        }
        level.Match = end.Match;
    }
    level.Read = end.Read + 1;
    Require(level, count.Maximum - left, count);
    return ReadOn;
}

// An alternative that reached its end with every minimum met: the level fits, ending at least here.
[[gnu::always_inline]] inline void CountAlternative(TLevel& level) {
    level.Fits |= AnyFits;
    if (level.Match > level.FurthestEnd)
        level.FurthestEnd = level.Match;
}

// A "|": closes the current alternative and starts the next one at the level's start.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int NextAlternative(TLevel& level) {
    // An empty alternative is told at its "|" by the byte after it: nothing between the two can fail.
    if ((Tables.Kinds[level.Read[1]] & (IsBar | IsGroupEnd | IsPatternEnd)) != 0)
        return mpEmptyAlternative;
    if (Place == TLevelPlace::Top && *level.Match != '\0')
        level.Fits &= ~CurrentFits;
    if ((level.Fits & CurrentFits) != 0)
        CountAlternative(level);
    level.Fits |= CurrentFits;
    level.Match = level.AlternativeStart;
    ++level.Read;
    return ReadOn;
}

// The byte that ends the level where it stands: the pattern's NUL at the top level, a ")" in a group.
template <TLevelPlace Place>
constexpr TByte OwnEnd = Place == TLevelPlace::Top ? IsPatternEnd : IsGroupEnd;

// The pattern's NUL or a ")" where it does not end the level.
[[gnu::always_inline]] inline int WrongEnd() {
    // Chosen: a ")" with no open group, and a pattern that ends inside a group, are malformed rather
    // than matched as if the wrong level had ended.
    return mpBadPatternChar;
}

// The byte that ends the level: closes the last alternative and gives the level's result.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int EndLevel(TLevel& level) {
    if constexpr (Place != TLevelPlace::Top) {
        if ((level.Fits & CurrentFits) != 0)
            CountAlternative(level);
        level.Match = level.FurthestEnd;
    } else if (*level.Match != '\0') {
        level.Fits &= ~CurrentFits;
    }
    return level.Fits != 0 ? mpMatch : mpNoMatch;
}

template <TLevelPlace Place>
int ReadCountedElement(TLevel& level);

// Reads the byte at the pattern position: an element's body (after its count when Counted), a count, a
// "|" or the end of the level; applies what it completes. Gives ReadOn, or the level's result at its end.
template <TLevelPlace Place, bool Counted>
[[gnu::always_inline]] inline int ReadElement(TLevel& level, const TCount& count) {
    const TByte byte = *level.Read;
    const TByte kind = Tables.Kinds[byte];
    // Tested one by one, the most frequent first, each a branch of its own that the processor learns along
    // the pattern's bytes: in a profile of the Code 39 export, one jump through a table for all kinds held
    // half of the matcher's samples.
    // The system's patterns all begin with a count, and a count's element is never the end.
    if constexpr (Place == TLevelPlace::Top && !Counted) {
        if ((kind & IsCount) != 0)
            return ReadCountedElement<Place>(level);
        if ((kind & IsPatternEnd) != 0)
            return EndLevel<Place>(level);
    }
    if ((kind & IsClass) != 0)
        return ApplyClass(level, count, byte);
    if ((kind & IsBar) != 0) {
        // Chosen: a count with no element before "|" is malformed, as it is before the end of a level.
        if constexpr (Counted)
            return mpCountWithoutElement;
        else
            return NextAlternative<Place>(level);
    }
    if constexpr (Place != TLevelPlace::Top || Counted)
        if ((kind & OwnEnd<Place>) != 0) {
            if constexpr (Counted)
                return mpCountWithoutElement;
            else
                return EndLevel<Place>(level);
        }
    if ((kind & IsSet) != 0)
        return ApplySet(level, count);
    if ((kind & IsGroup) != 0)
        return ApplyGroup<Place>(level, count);
    if ((kind & IsCount) != 0) {
        // A count is read whole, so only a count's first byte gets here.
        if constexpr (!Counted)
            return ReadCountedElement<Place>(level);
        else
            return mpBadPatternChar;
    }
    if ((kind & IsLiteral) != 0)
        return ApplyLiteral(level, count);
    if ((kind & (IsPatternEnd | IsGroupEnd)) != 0) {
        if constexpr (Counted)
            return mpCountWithoutElement;
        else
            return WrongEnd();
    }
    return mpBadPatternChar;
}

// An element with a repeat count.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int ReadCountedElement(TLevel& level) {
    TCount count{1, 1};
    const int status = ReadCount(level, count);
    if (status != ReadOn)
        return status;
    return ReadElement<Place, true>(level, count);
}

// Reads and applies one element per turn, each where it stands, up to the end of the level.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int ReadLevel(TLevel& level) {
    for (;;) {
        const int status = ReadElement<Place, false>(level, Once);
        if (status != ReadOn)
            return status;
    }
}

// A level below a group's level, or one read for its errors only: out of line, with registers of its own.
[[gnu::noinline]] int MatchGroupLevel(TLevel& level) { return ReadLevel<TLevelPlace::InnerGroup>(level); }

// One level from the cursor, the top level when GroupDepth is 0. The cursor's indexes become pointers here
// and the level's end becomes indexes again.
template <TLevelPlace Place>
[[gnu::always_inline]] inline int MatchLevel(const char* subject, const char* pattern, MatchCursor& cursor) {
    // Cursor rules, for every level: PatternPos moves past each byte read, except the NUL or ")" that
    // ends a level, where it rests; SubjectPos moves only over bytes an element took, never over the
    // subject's NUL, and goes back to the level's start for each alternative; a nested level reads with a
    // GroupDepth one higher.
    const auto* subjectBytes = reinterpret_cast<const TByte*>(subject);
    const auto* patternBytes = reinterpret_cast<const TByte*>(pattern);
    const TByte* start = subjectBytes + cursor.SubjectPos;
    TLevel level{patternBytes + cursor.PatternPos, start, start, start, cursor.GroupDepth, CurrentFits};
    const int result = Place == TLevelPlace::Top ? ReadLevel<TLevelPlace::Top>(level) : MatchGroupLevel(level);
    if (result >= 0) {
        cursor.PatternPos = static_cast<int>(level.Read - patternBytes);
        cursor.SubjectPos = static_cast<int>(level.Match - subjectBytes);
    }
    return result;
}

[[gnu::noinline]] int MatchTopLevel(const char* subject, const char* pattern, MatchCursor& cursor) {
    return MatchLevel<TLevelPlace::Top>(subject, pattern, cursor);
}

}  // namespace

int MatchPattern(const char* subject, const char* pattern) {
    const auto* start = reinterpret_cast<const TByte*>(subject);
    TLevel level{reinterpret_cast<const TByte*>(pattern), start, start, start, 0, CurrentFits};
    // MatchPatternAt's top level, in place: this saves the call and the test of the depth on every code.
    return ReadLevel<TLevelPlace::Top>(level);
}

int MatchPatternAt(const char* subject, const char* pattern, MatchCursor& cursor) {
    return cursor.GroupDepth > 0 ? MatchLevel<TLevelPlace::InnerGroup>(subject, pattern, cursor)
                                 : MatchTopLevel(subject, pattern, cursor);
}
