#pragma once

#include "platform/vcl/TWinControl.h"

class QRadioButton;

// A radio button; checking one unchecks its siblings.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool checked);

    void SetProperty(const DfmProperty& property) override;

protected:
    void CaptionChanged() override;

private:
    QRadioButton* radio_;
};
