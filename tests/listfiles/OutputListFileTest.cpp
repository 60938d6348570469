#include "listfiles/ConvertListFile.h"
#include "listfiles/ExportCodeRun.h"

#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const Output = "Kalvixout.txt";
const char* const TargetBytes = "target bytes\r\n";

// Root may remove any link, so a root test runs the program as nobody: only then does the removal
// really fail. Effective ids only, so the test gets root back afterwards.
class Unprivileged {
public:
    Unprivileged() {
        if (geteuid() != 0)
            return;
        dropped = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
        EXPECT_TRUE(dropped) << "cannot run as nobody";
    }
    ~Unprivileged() {
        if (dropped) {
            EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0) << "cannot get root back";
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    static constexpr unsigned Nobody = 65534;
    bool dropped = false;
};

// Where the link named like the output lies.
struct Place : NamedRow {
    fs::perms mode;  // of the directory holding the list files and the link
    bool removable;  // whether the program may remove the link
};

// Both ways of writing the output list file.
struct Writer : NamedRow {
    void (*run)();
    std::string output;  // what a successful run writes
};

void Convert() { ConvertListFile(syEAN13); }
void Export() { ExportCodeRun("123", 2, syEAN13); }

class LinkedOutputTest : public ::testing::TestWithParam<std::tuple<Place, Writer>>,
                         protected TemporaryCurrentDirectory {};

TEST_P(LinkedOutputTest, AnOutputLinkIsRemovedOrRefusedButNeverWrittenThrough) {
    const auto& [place, writer] = GetParam();
    if (!place.removable && geteuid() != 0 && (place.mode & fs::perms::sticky_bit) != fs::perms::none)
        GTEST_SKIP() << "another owner's link needs root to set up";
    // The program, maybe as nobody, must reach the target through the link.
    fs::permissions(Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::path target = Path() / "target.txt";
    WriteFile(target.c_str(), TargetBytes);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::path lists = Path() / "lists";
    fs::create_directory(lists);
    fs::current_path(lists);
    WriteFile("Kalvixin.txt", "123\r\n124\r\n");
    fs::create_symlink(target, Output);
    fs::permissions(lists, place.mode);

    std::vector<ShownBox> shown;
    {
        Unprivileged user;
        MessageBoxCatcher catcher;
        writer.run();
        shown = catcher.Shown();
    }

    EXPECT_EQ(ReadFile(target.c_str()), TargetBytes);
    if (place.removable) {
        EXPECT_TRUE(shown.empty());
        EXPECT_FALSE(fs::is_symlink(Output));
        EXPECT_EQ(ReadFile(Output), writer.output);
    } else {
        ExpectOneProgramMessage(shown, "Nelze vytvořit výstupní soubor.");
        EXPECT_TRUE(fs::is_symlink(Output));
    }
}

constexpr fs::perms Everyone = fs::perms::all;

INSTANTIATE_TEST_SUITE_P(
    Rows, LinkedOutputTest,
    ::testing::Combine(
        ::testing::Values(Place{"DirectoryNotWritable",
                                fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                                false},
                          Place{"StickyDirectoryWithAnotherOwnersLink", Everyone | fs::perms::sticky_bit, false},
                          Place{"WritableDirectory", Everyone, true}),
        ::testing::Values(Writer{"Conversion", Convert, "0000000001236\r\n0000000001243\r\n"},
                          Writer{"Export", Export, "0000000001236\r\n0000000001243\r\n"})),
    [](const ::testing::TestParamInfo<std::tuple<Place, Writer>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
