/*
 * Compares the Czech letter tables with bytes converted by iconv, then puts each letter through
 * MatchPattern: "l" must take only the lower half, "u" only the upper, "a" both and "A" neither.
 */
#include "matcher/CzechLetters.h"
#include "matcher/MatchPattern.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// The system's own converter gives the Windows-1250 bytes independently of our tables.
std::string ToWindows1250(std::string utf8) {
    iconv_t converter = iconv_open("WINDOWS-1250", "UTF-8");
    // Failures come back as text that differs from the letter tables, so the comparison fails and
    // prints the reason.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "iconv has no WINDOWS-1250";
    // Windows-1250 has one byte per character, so the UTF-8 length is enough: the 15 letters take
    // 30 bytes in and 15 out, and the rest is cut off below.
    std::string out(utf8.size(), '\0');
    char* in = utf8.data();
    size_t inLeft = utf8.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1))
        return "conversion failed";
    out.resize(out.size() - outLeft);
    return out;
}

TEST(CzechLetters, TablesHoldTheWindows1250Letters) {
    EXPECT_EQ(std::string(CzechLowerLetters), ToWindows1250("áčďéěíňóřšťúůýž"));
    EXPECT_EQ(std::string(CzechUpperLetters), ToWindows1250("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"));
    EXPECT_EQ(std::string(CzechLetters), std::string(CzechLowerLetters) + CzechUpperLetters);
}

TEST(CzechLetters, CaseClassesTakeOnlyTheirHalf) {
    for (const char* p = CzechLowerLetters; *p != '\0'; ++p) {
        const char subject[] = {*p, '\0'};
        // Through unsigned char a failing á is reported as 225, not as -31 where char is signed.
        EXPECT_EQ(MatchPattern(subject, "l"), mpMatch) << int(static_cast<unsigned char>(*p));
        EXPECT_EQ(MatchPattern(subject, "a"), mpMatch);
        EXPECT_EQ(MatchPattern(subject, "u"), mpNoMatch);
        EXPECT_EQ(MatchPattern(subject, "A"), mpNoMatch);
    }
    for (const char* p = CzechUpperLetters; *p != '\0'; ++p) {
        const char subject[] = {*p, '\0'};
        EXPECT_EQ(MatchPattern(subject, "u"), mpMatch) << int(static_cast<unsigned char>(*p));
        EXPECT_EQ(MatchPattern(subject, "a"), mpMatch);
        EXPECT_EQ(MatchPattern(subject, "l"), mpNoMatch);
        EXPECT_EQ(MatchPattern(subject, "A"), mpNoMatch);
    }
}

}  // namespace
