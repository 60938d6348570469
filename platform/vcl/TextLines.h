#pragma once

#include "platform/rtl/AnsiString.h"

#include <cstddef>
#include <vector>

// A text of lines separated by CR LF, as a memo box holds it. No Qt.
// - Count leaves out an empty last line: "" -> 0, "123" -> 1, "123\r\n" -> 1,
//   "123\r\n\r\n" -> 2 (the second empty), "\r\n" -> 1. Empty lines elsewhere count.
// - Line(i) is line i without its CR LF; a lone CR or LF belongs to the line.
// - Add appends a line and its CR LF, first ending an unended last line: "a" + Add("b") -> "a\r\nb\r\n".
// Lines are found once per text, so reading every line costs one pass over the text.
class TextLines {
public:
    const AnsiString& Text() const { return text_; }
    void SetText(AnsiString text);

    int Count() const;
    // 0 <= index < Count().
    AnsiString Line(int index) const;

    void Add(const AnsiString& line);
    void Clear();

private:
    void IndexFrom(std::size_t position) const;
    const std::vector<std::size_t>& Starts() const;

    AnsiString text_;
    // Where each line begins, the last one possibly empty; built when first needed.
    mutable std::vector<std::size_t> starts_;
    mutable bool indexed_ = false;
};
