#pragma once

#include <filesystem>
#include <iterator>

// The descriptors the process has open, to see that a run leaves no file open.
inline int OpenDescriptorCount() {
    auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(entries, std::filesystem::directory_iterator()));
}
