#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// A row of a table of cases, derived from NamedRow so that its name comes first. The name makes the
// test's name (RowName) and stands for the row wherever gtest prints it: the test list, which ctest
// takes the test names from, and the failure messages.
struct NamedRow {
    const char* name;
};

// Found by argument-dependent lookup through the base, and preferred to gtest's own for being
// constrained.
template <std::derived_from<NamedRow> Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for a table of named rows.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };
