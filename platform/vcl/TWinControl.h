#pragma once

#include "platform/vcl/TControl.h"

#include <vector>

// A control that has a window of its own: it can hold child controls and take the focus.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, QWidget* widget);

    // Children in the order they were inserted (the resource's stored order).
    const std::vector<TControl*>& Controls() const { return controls_; }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    // Where child widgets go; a group box or a form may keep them in an inner area.
    virtual QWidget* ClientWidget() const { return Widget(); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    virtual void SetTabStop(bool stop);

    // Children that are window controls, sorted by TabOrder.
    std::vector<TWinControl*> TabList() const;
    // Every window control inside this one, depth first in tab order: each child, then its own.
    std::vector<TWinControl*> TabOrderList() const;

    // The control after (goForward) or before current in TabOrderList, wrapping round, that can take
    // the focus; checkTabStop leaves out the controls that are no tab stop. Null when there is none
    // other than current. The arrow keys of a button or a radio button go this way among the
    // children of their parent, Tab and Shift+Tab through the whole form.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    // Gives the focus to FindNextControl's result, if any.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    TKeyEvent OnKeyDown;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

protected:
    void FontChanged() override;

private:
    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
};
