#pragma once

// Decides whether a whole subject text fits a pattern of the mask language.
//
// A pattern is a list of alternatives separated by "|"; an alternative is a run of elements, each an
// optional repeat count ("n", "n.", ".m", ".", "n.m"; numbers of at most 4 digits, 9999 the open maximum)
// and one body: a class letter (N digit, A ASCII letter, U/L its capitals/small letters, a/u/l the same
// with the Czech letters of Windows-1250, C printable ASCII, c every byte but 0x01-0x1F, $ only those),
// a literal 'text', a set [bytes] (no ranges, no negation) or a group (alternatives).
// Matching is greedy, in one pass, and never backtracks: "1.3N2N" fits "12345" but not "1234", and
// "(N|NN)N" does not fit "12", because a group keeps its longest alternative.
//
//   MatchPattern("123456789012", "12N")         -> mpMatch
//   MatchPattern("ABC-12", "1.15(N|A|[-. $/+%])") -> mpMatch
//   MatchPattern("12a", "3N")                   -> mpNoMatch
//   MatchPattern("", "5.3N")                    -> mpMaxBelowMin, whatever the subject

// The two results of a well-formed pattern.
constexpr int mpMatch = 1;    // the subject fits
constexpr int mpNoMatch = 0;  // it does not

// A malformed pattern: the first fault in pattern order, never dependent on the subject.
// mpBadPatternChar also covers what the mask language leaves without a code of its own: a ")" where no
// group is open, a pattern that ends inside a group, and a group nested deeper than MaxGroupDepth.
constexpr int mpBadPatternChar = -1;       // outside literals and sets, a byte that is not allowed where it stands
constexpr int mpNumberTooLong = -2;        // a fifth digit in one number of a repeat count, leading zeros counted
constexpr int mpMaxBelowMin = -3;          // a count n.m with m below n, found when its element is complete
constexpr int mpSecondDot = -4;            // a second "." in one repeat count
constexpr int mpCountWithoutElement = -5;  // a repeat count followed by "|", ")" or the end of the pattern
constexpr int mpOpenLiteral = -6;          // the pattern ends inside a literal
constexpr int mpTextTooLong = -7;          // the 34th byte of the text of a literal or a set
constexpr int mpEmptyAlternative = -8;     // a "|" followed at once by "|", ")" or the end of the pattern
constexpr int mpOpenSet = -9;              // the pattern ends inside a set

// Deepest group nesting that a pattern may use; one more "(" is reported as mpBadPatternChar, so no
// pattern can exhaust the stack.
constexpr int MaxGroupDepth = 64;

// Matches the whole NUL-terminated subject against the NUL-terminated pattern. Any pattern may be passed;
// reading stops at its NUL. It keeps no state and allocates nothing: the pattern is read afresh on every
// call, and a group's body once per repetition.
//
// Worst case: for a pattern of P bytes whose groups nest d deep and a subject of n bytes, at most about
// P * C(n+d+1, d+1) <= P * (n+1)^(d+1) steps. Each repetition of a group that goes on takes at least one
// subject byte, and a nested level never starts before the level around it, so the text of a level d deep
// is read at most C(n+d, d) times and its counts repeat at most n times each. Without groups that is linear
// in n, with the system's patterns (d = 1, at most 15 repetitions) too. Nested unbounded groups such as
// ".(N|.(N|.NA)A)" on digits reach it: nested eight deep, 30 digits take 1.5 s and 35 digits 5 s.
int MatchPattern(const char* subject, const char* pattern);

// Where a level of a match starts, and where it ended.
struct MatchCursor {
    int PatternPos;  // index in the pattern of the next byte to read
    int SubjectPos;  // index in the subject of the next byte to match
    int GroupDepth;  // 0 at the top level, one more inside each group
};

// Matches one level (the top level, or one repetition of a group) from the cursor. On mpMatch or
// mpNoMatch, PatternPos rests on the byte that ended the level (the NUL, or the group's ")"), SubjectPos is
// where the level ended, and GroupDepth is unchanged; after an error the cursor means nothing.
int MatchPatternAt(const char* subject, const char* pattern, MatchCursor& cursor);
