#pragma once

#include "platform/vcl/TWinControl.h"

class QLineEdit;

// A one-line edit box.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    AnsiString Text() const;
    // Replaces the text and runs OnChange before it returns, only when the text differs.
    void SetText(const AnsiString& text);

    TNotifyEvent OnChange;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

private:
    QLineEdit* edit_;
};
