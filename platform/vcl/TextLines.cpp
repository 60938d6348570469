/*
 * Stores the lines as one string plus an index of where each begins. The index is built on the
 * first read and dropped by SetText and Clear. Add extends an existing index by scanning just the
 * appended part, so adding and reading can alternate cheaply.
 */
#include "platform/vcl/TextLines.h"

#include <cstring>
#include <utility>

namespace {

constexpr char CrLf[] = "\r\n";

bool EndsInCrLf(const AnsiString& text) { return text.size() >= 2 && text.compare(text.size() - 2, 2, CrLf) == 0; }

}  // namespace

void TextLines::SetText(AnsiString text) {
    text_ = std::move(text);
    starts_.clear();
    indexed_ = false;
}

void TextLines::IndexFrom(std::size_t position) const {
    for (std::size_t found = text_.find(CrLf, position); found != AnsiString::npos;
         found = text_.find(CrLf, found + 2)) {
        starts_.push_back(found + 2);
    }
}

const std::vector<std::size_t>& TextLines::Starts() const {
    if (!indexed_) {
        starts_.assign(1, 0);
        IndexFrom(0);
        indexed_ = true;
    }
    return starts_;
}

int TextLines::Count() const {
    const std::vector<std::size_t>& starts = Starts();
    // A start at the very end of the text is an empty last line: "123\r\n" has starts 0 and 5 and
    // size 5, so 2 - 1 = 1.
    const bool lastIsEmpty = starts.back() == text_.size();
    return static_cast<int>(starts.size()) - (lastIsEmpty ? 1 : 0);
}

AnsiString TextLines::Line(int index) const {
    const std::vector<std::size_t>& starts = Starts();
    const auto i = static_cast<std::size_t>(index);
    const std::size_t begin = starts[i];
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] - 2 : text_.size();
    return text_.substr(begin, end - begin);
}

void TextLines::Add(const AnsiString& line) {
    const std::size_t from = text_.size();
    if (!text_.empty() && !EndsInCrLf(text_)) {
        text_ += CrLf;
    }
    text_ += line;
    text_ += CrLf;
    if (indexed_) {
        // The old text was empty or ended in CR LF, or got one above: no CR LF straddles its end.
        IndexFrom(from);
    }
}

void TextLines::Clear() { SetText(AnsiString()); }
