#pragma once

#include "platform/vcl/TControl.h"

class LabelWidget;
class QMouseEvent;

// A static text that sizes itself to its caption (AutoSize). Its mouse events come in the class
// library's order: OnMouseDown on every press; on a left release over the label OnClick, then
// OnMouseUp. The label holds the mouse while a button is down, so a release outside it still gives
// OnMouseUp but no click; the second press of a double click gives OnMouseDown and its release only
// OnMouseUp. Handlers' exceptions go to the exception display.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    void SetProperty(const DfmProperty& property) override;

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    friend class LabelWidget;

    void MousePressed(const QMouseEvent& event, bool doubleClick);
    void MouseReleased(const QMouseEvent& event);
    void AdjustSize();

    LabelWidget* label_;
    bool autoSize_ = true;
    bool clickPending_ = false;  // a left press that a release over the label turns into OnClick
};
