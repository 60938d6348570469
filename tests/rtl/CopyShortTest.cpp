#include "platform/rtl/CopyShort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every size up to 16, from distinct bytes: each byte lands at its own place and nothing behind the copy
// is touched, also where the two moves overlap.
TEST(CopyShort, CopiesExactlyTheBytesOfEverySize) {
    const std::string source = "ABCDEFGHIJKLMNOPQ";
    for (std::size_t count = 0; count <= 16; ++count) {
        std::string target(20, '.');
        CopyShort(target.data() + 1, source.data(), count);
        EXPECT_EQ(target, "." + source.substr(0, count) + std::string(19 - count, '.')) << "count " << count;
    }
}

}  // namespace
