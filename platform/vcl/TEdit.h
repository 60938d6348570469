#pragma once

#include "platform/vcl/TWinControl.h"

#include <QClipboard>

class EditWidget;

// A one-line edit box.
// - Text: a write compares byte for byte and, only on a change, runs OnChange before it returns;
//   every change by the user (typing, paste, cut, undo, delete) runs OnChange once.
// - MaxLength (0: none) limits only what the user types or pastes, a paste being cut to what fits;
//   text that the program writes is never cut, and a shorter limit cuts nothing in the box.
// - OnKeyDown runs before the box handles the key, for every key-down, repeats included.
// - AutoSelect: getting the focus other than by a mouse click selects the whole text.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    AnsiString Text() const;
    void SetText(const AnsiString& text);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // A paste as Ctrl+V gives it: the clipboard's first line, cut to what MaxLength leaves room for.
    void PasteFromClipboard(QClipboard::Mode mode = QClipboard::Clipboard);

    TNotifyEvent OnChange;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

protected:
    void ColorChanged() override;

private:
    friend class EditWidget;

    // Characters that the user may still add when the selection is replaced; -1 for no limit.
    int Room() const;
    void ChangedByUser();

    EditWidget* edit_;
    int maxLength_ = 0;
};
