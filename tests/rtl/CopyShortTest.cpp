#include "platform/rtl/CopyShort.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Every size up to 16, from distinct bytes: each byte lands at its own place and nothing behind the copy
// is touched.
TEST(CopyShort, CopiesExactlyTheBytesOfEverySize) {
    const std::string source = "ABCDEFGHIJKLMNOPQ";
    for (std::size_t count = 0; count <= 16; ++count) {
        std::string target(20, '.');
        CopyShort(target.data() + 1, source.data(), count);
        EXPECT_EQ(target, "." + source.substr(0, count) + std::string(19 - count, '.')) << "count " << count;
    }
}

// What LoadShort reads is what StoreShort writes back: the first count bytes, zeros above them in the
// words, and no byte behind them touched.
TEST(CopyShort, LoadsAndStoresExactlyTheBytesOfEverySize) {
    const std::string source = "ABCDEFGHIJKLMNOPQ";
    for (std::size_t count = 0; count <= 16; ++count) {
        const TShortBytes bytes = LoadShort(source.data(), count);
        std::string held(16, '\0');
        std::memcpy(held.data(), &bytes.Low, 8);
        std::memcpy(held.data() + 8, &bytes.High, 8);
        EXPECT_EQ(held, source.substr(0, count) + std::string(16 - count, '\0')) << "count " << count;

        std::string target(20, '.');
        StoreShort(target.data() + 1, LoadShort(source.data(), 16), count);
        EXPECT_EQ(target, "." + source.substr(0, count) + std::string(19 - count, '.')) << "count " << count;
    }
}

}  // namespace
