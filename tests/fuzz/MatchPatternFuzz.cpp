// Feeds MatchPattern arbitrary patterns and subjects. The input is the pattern, a NUL, then the subject
// (up to any further NUL); without a NUL the whole input is the pattern and the subject is empty.
#include "matcher/MatchPattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An exactly sized heap copy, so that reading past the NUL is an overread AddressSanitizer sees.
std::unique_ptr<char[]> Copy(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    return text;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, '\0', size));
    const size_t patternSize = split != nullptr ? static_cast<size_t>(split - data) : size;
    const uint8_t* subjectData = split != nullptr ? split + 1 : data + size;
    const size_t rest = size - (subjectData - data);
    const auto* subjectEnd = static_cast<const uint8_t*>(std::memchr(subjectData, '\0', rest));
    const size_t subjectSize = subjectEnd != nullptr ? static_cast<size_t>(subjectEnd - subjectData) : rest;

    const auto pattern = Copy(data, patternSize);
    const auto subject = Copy(subjectData, subjectSize);
    const auto emptySubject = Copy(data, 0);
    const auto fixedSubject = Copy(reinterpret_cast<const uint8_t*>("12345 ABC-xyz"), 13);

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
