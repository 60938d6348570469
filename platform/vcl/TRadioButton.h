#pragma once

#include "platform/vcl/TWinControl.h"

class QRadioButton;
class RadioButtonWidget;

// A radio button. Checking one unchecks the other radio buttons of its parent, and only the
// checked one is a tab stop. OnClick comes only when the button becomes checked: by a mouse
// release over it, by its accelerator, by Space, or by taking the focus other than by the mouse
// (an arrow key moves the focus to the parent's previous or next control in tab order).
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const;
    // Becoming checked unchecks the siblings, then raises OnClick; unchecking raises nothing.
    void SetChecked(bool checked);

    // The accelerator's road: takes the focus and becomes checked, raising OnClick only when it was
    // not checked before. An exception of the handler goes to the exception display.
    void CheckByKeyboard();

    void SetProperty(const DfmProperty& property) override;

protected:
    void CaptionChanged() override;

private:
    friend class RadioButtonWidget;

    // A user action from the widget: become checked, the handler's exception shown.
    void CheckByUser();
    // An arrow key on the button.
    void MoveFocusByArrow(bool goForward);
    void UncheckSiblings();

    RadioButtonWidget* radio_;
};
