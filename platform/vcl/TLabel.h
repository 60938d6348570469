#pragma once

#include "platform/vcl/TControl.h"

class QLabel;

// A static text that sizes itself to its caption (AutoSize).
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    void SetProperty(const DfmProperty& property) override;

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();

    QLabel* label_;
    bool autoSize_ = true;
};
