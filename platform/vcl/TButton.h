#pragma once

#include "platform/vcl/TWinControl.h"

class QPushButton;

// A push button: OnClick on a click, Space or its accelerator.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Presses the button as a click would: nothing while it is disabled.
    void Click();

protected:
    void CaptionChanged() override;

private:
    QPushButton* button_;
};
