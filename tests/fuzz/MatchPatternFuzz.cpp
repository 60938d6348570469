// Feeds MatchPattern arbitrary patterns and subjects. The input is the pattern, a NUL, then the subject
// (up to any further NUL); without a NUL the whole input is the pattern and the subject is empty.
#include "matcher/MatchPattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Nested unbounded groups cost about P * C(n+d+1, d+1) steps (MatchPattern.h), which is what the mask
// language asks for, not a hang. Subjects are cut so that this stays below WorkBudget: the slowest inputs
// we could build for it take under half a second in this build, so the fuzzer's timeout of a few seconds
// is left to endless loops.
constexpr double WorkBudget = 1e8;

// An exactly sized heap copy, so that reading past the NUL is an overread AddressSanitizer sees.
std::unique_ptr<char[]> Copy(const uint8_t* data, size_t size) {
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    return text;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Deepest group nesting, counting "(" and ")" outside literals and sets as the matcher reads them.
int GroupNesting(const uint8_t* pattern, size_t size) {
    int depth = 0;
    int deepest = 0;
    uint8_t textEnd = 0;  // the byte that closes the literal or set being read
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = pattern[i];
        if (textEnd != 0) {
            if (byte == textEnd)
                textEnd = 0;
        } else if (byte == '\'') {
            textEnd = '\'';
        } else if (byte == '[') {
            textEnd = ']';
        } else if (byte == '(') {
            deepest = std::max(deepest, ++depth);
        } else if (byte == ')' && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The longest subject n, up to limit, for which P * C(n+d+1, d+1) stays within WorkBudget.
size_t AffordableSubject(size_t patternSize, int nesting, size_t limit) {
    const double k = nesting + 1;
    double combinations = 1;  // C(n+k, k) for n = 0
    size_t n = 0;
    while (n < limit) {
        const double next = combinations * (static_cast<double>(n) + 1 + k) / (static_cast<double>(n) + 1);
        if (static_cast<double>(patternSize + 1) * next > WorkBudget)
            return n;
        combinations = next;
        ++n;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, '\0', size));
    const size_t patternSize = split != nullptr ? static_cast<size_t>(split - data) : size;
    const uint8_t* subjectData = split != nullptr ? split + 1 : data + size;
    const size_t rest = size - (subjectData - data);
    const auto* subjectEnd = static_cast<const uint8_t*>(std::memchr(subjectData, '\0', rest));
    const size_t subjectSize = subjectEnd != nullptr ? static_cast<size_t>(subjectEnd - subjectData) : rest;
    const char fixedText[] = "12345 ABC-xyz";
    const size_t fixedSize = sizeof fixedText - 1;
    const size_t affordable =
        AffordableSubject(patternSize, GroupNesting(data, patternSize), std::max(subjectSize, fixedSize));

    const auto pattern = Copy(data, patternSize);
    const auto subject = Copy(subjectData, std::min(subjectSize, affordable));
    const auto emptySubject = Copy(data, 0);
    const auto fixedSubject = Copy(reinterpret_cast<const uint8_t*>(fixedText), std::min(fixedSize, affordable));

    const int result = MatchPattern(subject.get(), pattern.get());
    Require(result >= mpOpenSet && result <= mpMatch);

    // Whether a pattern is malformed, and how, never depends on the subject.
    const int onEmpty = MatchPattern(emptySubject.get(), pattern.get());
    const int onFixed = MatchPattern(fixedSubject.get(), pattern.get());
    if (result < 0) {
        Require(onEmpty == result);
        Require(onFixed == result);
    } else {
        Require(onEmpty >= 0 && onFixed >= 0);
    }
    return 0;
}
