#include "platform/rtl/DecimalSeparator.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The start value comes from the environment the program was started with.
TEST(DecimalSeparatorAtStart, HoldsTheSeparatorOfTheStartingEnvironment) {
    EXPECT_EQ(DecimalSeparator, LocaleDecimalSeparator());
}

// Builds the test locales into a temporary LOCPATH (localedef, from the locales package):
// Czech with its ",", and Pashto, whose radix U+066B takes two bytes in UTF-8.
class LocaleEnvironment : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory_.emplace();
        for (const char* name : {"cs_CZ", "ps_AF"}) {
            fs::path target = *directory_ / (std::string(name) + ".UTF-8");
            std::string command =
                "localedef -i " + std::string(name) + " -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
            (void)std::system(command.c_str());
            ASSERT_TRUE(fs::exists(target / "LC_NUMERIC")) << "localedef could not build " << name;
        }
    }

    static void TearDownTestSuite() { directory_.reset(); }

    void SetUp() override {
        for (const char* name : Variables)
            saved_.push_back(Get(name));
        setenv("LOCPATH", directory_->Path().c_str(), 1);
    }

    void TearDown() override {
        for (std::size_t i = 0; i < std::size(Variables); ++i)
            Set(Variables[i], saved_[i]);
    }

    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
    static inline std::optional<TemporaryDirectory> directory_;
    std::vector<std::optional<std::string>> saved_;
};

// A null pointer means that the variable is unset for the row, not empty.
struct EnvironmentCase {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;
};

const EnvironmentCase Environments[] = {
    {"NothingSet", nullptr, nullptr, nullptr, '.'},
    {"CLocale", "C", nullptr, nullptr, '.'},
    {"CzechByLcAll", "cs_CZ.UTF-8", nullptr, nullptr, ','},
    {"CzechByLcNumeric", nullptr, "cs_CZ.UTF-8", "C", ','},
    {"CzechByLang", nullptr, nullptr, "cs_CZ.UTF-8", ','},
    {"LcAllOverridesLcNumeric", "C", "cs_CZ.UTF-8", nullptr, '.'},
    {"LcNumericOverridesLang", nullptr, "C", "cs_CZ.UTF-8", '.'},
    {"LocaleNotInstalled", "xx_XX.UTF-8", nullptr, nullptr, '.'},
    {"RadixOfTwoBytes", "ps_AF.UTF-8", nullptr, nullptr, '.'},
};

TEST_F(LocaleEnvironment, ReadsTheRadixOfTheChosenLocale) {
    for (const EnvironmentCase& row : Environments) {
        SCOPED_TRACE(row.name);
        Set("LC_ALL", row.lcAll ? std::optional<std::string>(row.lcAll) : std::nullopt);
        Set("LC_NUMERIC", row.lcNumeric ? std::optional<std::string>(row.lcNumeric) : std::nullopt);
        Set("LANG", row.lang ? std::optional<std::string>(row.lang) : std::nullopt);
        EXPECT_EQ(LocaleDecimalSeparator(), row.separator);
    }
}

TEST_F(LocaleEnvironment, LeavesTheProcessLocaleAlone) {
    std::string before = std::setlocale(LC_ALL, nullptr);
    setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSeparator(), ',');
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(std::localeconv()->decimal_point, std::string("."));
}

}  // namespace
