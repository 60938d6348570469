#pragma once

#include "platform/vcl/TWinControl.h"

class QPlainTextEdit;

// A multi-line edit box holding lines separated by CR LF.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    TNotifyEvent OnChange;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;
};
