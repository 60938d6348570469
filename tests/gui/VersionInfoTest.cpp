/*
 * Checks the version constants, their agreement with the about block and their presence in the
 * built program. The last case does not trust the constants alone: it reads the program file as
 * plain bytes and takes the record apart.
 */
#include "resources/VersionInfo.h"
#include "tests/gui/WindowFixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(VersionInfo, NamesVersionProductAndMaker) {
    EXPECT_STREQ(VersionInfo::FileVersion, "0.9.3.215");
    EXPECT_STREQ(VersionInfo::ProductVersion, "0.9");
    EXPECT_STREQ(VersionInfo::InternalName, "Kalvix");
    EXPECT_EQ(
        std::vector<unsigned>(std::begin(VersionInfo::FileVersionNumbers), std::end(VersionInfo::FileVersionNumbers)),
        (std::vector<unsigned>{0, 9, 3, 215}));
    EXPECT_EQ(std::vector<unsigned>(std::begin(VersionInfo::ProductVersionNumbers),
                                    std::end(VersionInfo::ProductVersionNumbers)),
              (std::vector<unsigned>{0, 9, 3, 215}));
    // These two numbers return in the record as eight hex digits: 0405, then 1250 as 04E2.
    EXPECT_EQ(VersionInfo::LanguageId, 0x0405u);
    EXPECT_EQ(VersionInfo::CodePage, 1250u);
}

TEST_F(WindowFixture, TheCompanyIsTheMakerThatTheAboutBlockNames) {
    EXPECT_EQ(AnsiString(VersionInfo::CompanyName), Form().Label2->Caption());
}

// The fields after the record's marker in the program file, each ended by a NUL.
std::vector<std::string> RecordInProgram() {
    std::ifstream file(KALVIX_PROGRAM, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length is given because the NUL belongs to the marker: 19 letters and the NUL make 20.
    const std::string marker("KalvixVersionRecord\0", 20);
    const size_t at = bytes.find(marker);
    std::vector<std::string> fields;
    if (at == std::string::npos) {
        // A program file that cannot be opened reads as empty and also ends here, so the
        // comparison fails.
        return fields;
    }
    // An empty field ends the record: A, NUL, B, NUL, NUL gives A and B.
    for (size_t pos = at + marker.size(); pos < bytes.size() && bytes[pos] != '\0';) {
        const size_t end = bytes.find('\0', pos);
        fields.push_back(bytes.substr(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

TEST(VersionInfo, TheProgramFileCarriesTheRecord) {
    EXPECT_EQ(RecordInProgram(), (std::vector<std::string>{"Translation=040504E2", "FileVersion=0.9.3.215",
                                                           "ProductVersion=0.9", "InternalName=Kalvix",
                                                           std::string("CompanyName=") + VersionInfo::CompanyName}));
}

}  // namespace
