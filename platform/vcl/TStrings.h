#pragma once

#include "platform/rtl/AnsiString.h"

class TMemo;

// The lines of a memo box, its Lines: Windows-1250 lines separated by CR LF (TextLines has the rules).
class TStrings {
public:
    explicit TStrings(TMemo& memo) : memo_(memo) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    // The number of lines, an empty last line left out.
    int Count() const;
    // Line index without its line break; an index outside 0..Count()-1 raises Exception.
    AnsiString Strings(int index) const;
    // Appends a line; the box's text gets the line and CR LF.
    void Add(const AnsiString& line);
    void Clear();

    // Between BeginUpdate and the matching EndUpdate the box shows its old text; EndUpdate shows
    // the new one at once, so filling a box line by line redraws it once.
    void BeginUpdate();
    void EndUpdate();

private:
    TMemo& memo_;
};

// A BeginUpdate for the life of the object.
class TStringsUpdate {
public:
    explicit TStringsUpdate(TStrings& strings) : strings_(strings) { strings_.BeginUpdate(); }
    ~TStringsUpdate() { strings_.EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TStrings& strings_;
};
