#include "platform/rtl/DeleteFileA.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Removal : NamedRow {
    const char* setup;  // "writable", "read-only", "directory" or "missing"
    bool removed;
};

class DeleteFileATest : public ::testing::TestWithParam<Removal> {
protected:
    TemporaryDirectory dir;
};

// Runs as root in CI, where only the layer stands between a read-only file and its removal.
TEST_P(DeleteFileATest, RemovesOnlyWhatWindowsWould) {
    const Removal& row = GetParam();
    fs::path target = dir / "target";
    std::string setup = row.setup;
    if (setup == "writable" || setup == "read-only")
        std::ofstream(target) << "bytes";
    if (setup == "read-only")
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (setup == "directory")
        fs::create_directory(target);

    EXPECT_EQ(DeleteFileA(target.c_str()), row.removed);
    EXPECT_EQ(fs::exists(target), setup != "missing" && !row.removed);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeleteFileATest,
                         ::testing::Values(Removal{"WritableFile", "writable", true},
                                           Removal{"ReadOnlyFile", "read-only", false},
                                           Removal{"Directory", "directory", false},
                                           Removal{"MissingFile", "missing", false}),
                         RowName);

TEST(DeleteFileANull, NullNameIsRefused) { EXPECT_FALSE(DeleteFileA(nullptr)); }

}  // namespace
