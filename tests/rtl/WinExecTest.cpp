/*
 * Starts real processes through WinExec and checks what reached them. RecordingProgram puts a
 * script first on PATH that logs its arguments, so a test compares log lines with the words it
 * expects. A started program runs on its own, which is why tests wait with WaitForCalls before
 * they compare. Failed starts must return an exact error code and leave the log empty.
 */
#include "platform/rtl/WinExec.h"
#include "platform/rtl/WindowsConstants.h"
#include "tests/support/NamedRow.h"
#include "tests/support/RecordingProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SplitCase : NamedRow {
    const char* commandLine;
    // The log line of the run, each argument in brackets. A run without arguments still logs an
    // empty line, so "" means one call, not none.
    const char* recorded;
};

class WinExecWords : public testing::TestWithParam<SplitCase> {};

TEST_P(WinExecWords, PassesTheWordsOfTheLineWithoutAShell) {
    RecordingProgram recorder("recorder");
    // By the Windows convention a result above 31 means the program was started; lower values are
    // errors.
    EXPECT_GT(WinExec(GetParam().commandLine, SW_SHOW), 31u);
    const auto calls = recorder.WaitForCalls(1);
    // Stops here if the wait ran out, as calls[0] would then read past the end of an empty vector.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], GetParam().recorded);
}

// Quotes join blanks but do not bound a word: c"d e"f is one argument, cd ef. An empty pair of
// quotes still makes an argument.
INSTANTIATE_TEST_SUITE_P(
    Rows, WinExecWords,
    testing::Values(SplitCase{"OneArgument", "recorder http://www.kalvix.example", "[http://www.kalvix.example]"},
                    SplitCase{"NoArgument", "recorder", ""},
                    SplitCase{"BlanksAndTabsSeparate", "  recorder a \t b   c ", "[a][b][c]"},
                    SplitCase{"QuotesJoinBlanks", "recorder \"a b\" c\"d e\"f", "[a b][cd ef]"},
                    SplitCase{"EmptyQuotedWord", "recorder \"\" x", "[][x]"},
                    SplitCase{"ShellCharactersArePlain", "recorder $HOME `id` ; * |", "[$HOME][`id`][;][*][|]"}),
    RowName);

TEST(WinExec, ExplorerStandsForTheDesktopOpener) {
    // The script takes the name xdg-open, so both spellings of explorer below must end up running
    // it, with their argument passed on.
    RecordingProgram opener("xdg-open");
    EXPECT_GT(WinExec("explorer http://www.kalvix.example", SW_SHOW), 31u);
    EXPECT_GT(WinExec("Explorer.exe second", SW_SHOW), 31u);
    auto calls = opener.WaitForCalls(2);
    // The two programs run side by side and may log in either order.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"[http://www.kalvix.example]", "[second]"}));
}

TEST(WinExec, AProgramNamedWithASlashIsNotLookedUp) {
    RecordingProgram recorder("recorder");
    const std::string line = (recorder.Directory() / "recorder").string() + " direct";
    EXPECT_GT(WinExec(line.c_str(), SW_SHOW), 31u);
    EXPECT_EQ(recorder.WaitForCalls(1), std::vector<std::string>{"[direct]"});
}

TEST(WinExec, ReturnsWithoutWaitingAndLeavesNoChildBehind) {
    RecordingProgram recorder("recorder");
    // The stand-in blocks on a FIFO until the test opens it for writing: WinExec returns first.
    const auto fifo = recorder.Directory() / "gate";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The double quotes make everything after -c one word, so sh receives the whole script. Its
    // read cannot start until the FIFO has a writer, which holds back the logged call.
    const std::string line = "sh -c \"read x < " + fifo.string() + "; recorder released\"";
    EXPECT_GT(WinExec(line.c_str(), SW_SHOW), 31u);
    EXPECT_TRUE(recorder.Calls().empty());
    // Cleared so that the ECHILD checked below can only come from this waitpid.
    errno = 0;
    // The shell is still blocked at this point, so a direct child would make waitpid return 0. A
    // result of -1 with ECHILD shows that this process has no child at all, neither running nor
    // waiting to be reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    // Opening for writing blocks in turn until the shell has the FIFO open for reading, so the
    // write below has a reader.
    const int gate = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(gate, 0);
    // The newline completes the shell's read, and the script goes on to run recorder.
    ASSERT_EQ(write(gate, "go\n", 3), 3);
    close(gate);
    EXPECT_EQ(recorder.WaitForCalls(1), std::vector<std::string>{"[released]"});
}

struct ShadowCase : NamedRow {
    const char* shadow;  // what an earlier PATH directory holds under the program's name
};

class WinExecSearch : public testing::TestWithParam<ShadowCase> {};

TEST_P(WinExecSearch, GoesOnPastWhatIsNoProgramToTheNextPathEntry) {
    RecordingProgram recorder("recorder");
    const std::filesystem::path earlier = recorder.Directory() / "earlier";
    const std::filesystem::path shadow = earlier / "recorder";
    std::filesystem::create_directory(earlier);
    const std::string kind = GetParam().shadow;
    if (kind == "directory") {
        std::filesystem::create_directory(shadow);
    } else if (kind == "fifo") {
        ASSERT_EQ(mkfifo(shadow.c_str(), 0755), 0);
    } else {
        // This script would exit without logging, so running it by mistake would leave the
        // expected call missing. The temporary stream closes the file at the end of the statement.
        std::ofstream(shadow) << "#!/bin/sh\nexit 0\n";
    }
    // Every execute bit set, so that only the kind of the entry can make it no program.
    std::filesystem::permissions(shadow, std::filesystem::perms::all);
    if (kind == "file without execute bits") {
        std::filesystem::permissions(shadow, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // The search order becomes earlier, then the recorder's directory, then the old PATH. The
    // recorder's destructor puts the old PATH back, so this change needs no undoing here.
    const std::string path = earlier.string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    ASSERT_GT(WinExec("recorder found", SW_SHOW), 31u);
    EXPECT_EQ(recorder.WaitForCalls(1), std::vector<std::string>{"[found]"});
}

INSTANTIATE_TEST_SUITE_P(Rows, WinExecSearch,
                         testing::Values(ShadowCase{"Directory", "directory"}, ShadowCase{"Fifo", "fifo"},
                                         ShadowCase{"FileWithoutExecuteBits", "file without execute bits"}),
                         RowName);

struct FailureCase : NamedRow {
    const char* commandLine;
    unsigned result;
};

class WinExecFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WinExecFailure, ReturnsTheWindowsErrorAndStartsNothing) {
    RecordingProgram recorder("recorder");
    // Created without execute bits. Were it started all the same, it would log a call [ran] and
    // fail the empty log check.
    std::ofstream(recorder.Directory() / "not-executable") << "#!/bin/sh\nrecorder ran\n";
    std::ofstream(recorder.Directory() / "no-format") << "plain text\n";
    // The file may be executed but has neither a #! line nor a binary header, so the system
    // refuses its format. That must give ERROR_BAD_FORMAT, not a run through a shell.
    std::filesystem::permissions(recorder.Directory() / "no-format", std::filesystem::perms::owner_all);
    EXPECT_EQ(WinExec(GetParam().commandLine, SW_SHOW), GetParam().result);
    errno = 0;
    // A failed start must leave no child to reap either.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_TRUE(recorder.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WinExecFailure,
    testing::Values(FailureCase{"EmptyLine", "", ERROR_FILE_NOT_FOUND},
                    FailureCase{"OnlyBlanks", "  \t ", ERROR_FILE_NOT_FOUND},
                    FailureCase{"UnknownProgram", "kalvix-no-such-program x", ERROR_FILE_NOT_FOUND},
                    FailureCase{"NotExecutable", "not-executable", ERROR_FILE_NOT_FOUND},
                    FailureCase{"NoProgramFormat", "no-format", ERROR_BAD_FORMAT},
                    FailureCase{"MissingPath", "/kalvix/no/such/dir/recorder", ERROR_FILE_NOT_FOUND}),
    RowName);

// A null line gives the same result as an empty one.
TEST(WinExec, ANullCommandLineStartsNothing) { EXPECT_EQ(WinExec(nullptr, SW_SHOW), ERROR_FILE_NOT_FOUND); }

}  // namespace
