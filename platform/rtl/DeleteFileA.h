#pragma once

// Removes a file; false when it is missing, read-only (its owner lacks the write bit; also for root)
// or a directory.
bool DeleteFileA(const char* fileName);
