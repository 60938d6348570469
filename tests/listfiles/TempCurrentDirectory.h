/*
 * Gives a test its own working directory, made in SetUp and removed in TearDown after the old one
 * is current again. The working directory belongs to the whole process, so relative names in the
 * code under test land there too.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

// A fresh temporary directory made the current one for one test; the list files live there.
class TempCurrentDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "kalvix-lists-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::current_path(dir);
    }

    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        // An entry gets its owner rights back before the iterator steps into it, so a directory a
        // test has locked can still be emptied.
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    static void WriteFile(const char* name, const std::string& bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The count includes the descriptor that the listing itself holds open, so compare two counts
    // rather than read one alone.
    static int OpenDescriptorCount()
    {
        auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return static_cast<int>(std::distance(entries, std::filesystem::directory_iterator()));
    }

    std::filesystem::path previous;
    std::filesystem::path dir;
};
