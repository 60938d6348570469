/*
 * Forwards each call to the memo and holds no text itself, so reads see the user's latest typing
 * through Model().
 */
#include "platform/vcl/TStrings.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/TMemo.h"

#include <string>

int TStrings::Count() const { return memo_.Model().Count(); }

AnsiString TStrings::Strings(int index) const {
    const TextLines& model = memo_.Model();
    // TextLines::Line indexes without a check, so the range is tested here.
    if (index < 0 || index >= model.Count()) {
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return model.Line(index);
}

void TStrings::Add(const AnsiString& line) { memo_.AddLine(line); }

void TStrings::Clear() { memo_.Clear(); }

void TStrings::BeginUpdate() { memo_.BeginUpdate(); }

void TStrings::EndUpdate() { memo_.EndUpdate(); }
