#pragma once

#include "platform/vcl/TWinControl.h"

class QPlainTextEdit;

// A multi-line edit box holding lines separated by CR LF.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    void SetProperty(const DfmProperty& property) override;
};
