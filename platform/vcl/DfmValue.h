#pragma once

#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <variant>
#include <vector>

// One property value of the form resource.
struct DfmIdentifier {
    AnsiString name;  // True, False, clBtnFace, bsSingle, a handler name ...
};
struct DfmSet {
    std::vector<AnsiString> members;  // [biSystemMenu, biMinimize]
};
struct DfmBinary {
    std::vector<std::uint8_t> bytes;  // {0A1B...}
};
struct DfmList {
    std::vector<AnsiString> items;  // ('line one' 'line two')
};

using DfmValue = std::variant<long long, AnsiString, DfmIdentifier, DfmSet, DfmBinary, DfmList>;

struct DfmProperty {
    AnsiString name;  // may be dotted: Font.Height
    DfmValue value;
    int line;
};

struct DfmObject {
    AnsiString name;
    AnsiString className;
    std::vector<DfmProperty> properties;  // in stored order
    std::vector<DfmObject> children;      // in stored order
    int line;
};
