#pragma once

#include <string>

// The class library's 8-bit string: Windows-1250 bytes, counted, may hold any byte.
using AnsiString = std::string;
