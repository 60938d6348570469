/*
 * Keeps a window control's children in insertion order and derives the tab order from the number
 * that each window child carries. TabList sorts one level, TabOrderList flattens the whole subtree
 * from it, and FindNextControl walks that flat list in a circle to find where the focus goes next.
 * The lists are built anew for each call, so a changed number or a new child counts from the next
 * search on.
 */
#include "platform/vcl/TWinControl.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    // A number given before the insertion is kept; otherwise the count below already includes the
    // new child, so the third window control gets 2.
    if (auto* winControl = dynamic_cast<TWinControl*>(control); winControl != nullptr && winControl->tabOrder_ < 0) {
        // A new child goes to the end of the tab order, as the class library does.
        int count = 0;
        for (TControl* child : controls_) {
            count += dynamic_cast<TWinControl*>(child) != nullptr ? 1 : 0;
        }
        winControl->tabOrder_ = count - 1;
    }
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::SetTabOrder(int order) {
    TWinControl* parent = Parent();
    if (parent == nullptr) {
        tabOrder_ = order;
        return;
    }
    // Moving one control shifts the others, so the orders stay 0..n-1 without gaps.
    std::vector<TWinControl*> list = parent->TabList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The control is already out of the list, so the size is the last place: moving A of A, B, C
    // to 5 clamps to 2 and gives B, C, A.
    const int position = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + position, this);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->tabOrder_ = static_cast<int>(i);
    }
}

void TWinControl::SetTabStop(bool stop) { tabStop_ = stop; }

std::vector<TWinControl*> TWinControl::TabList() const {
    std::vector<TWinControl*> list;
    for (TControl* child : controls_) {
        if (auto* winControl = dynamic_cast<TWinControl*>(child)) {
            list.push_back(winControl);
        }
    }
    // Children with equal numbers keep their insertion order.
    std::stable_sort(list.begin(), list.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    return list;
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> list;
    for (TWinControl* child : TabList()) {
        list.push_back(child);
        const std::vector<TWinControl*> inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
    const std::vector<TWinControl*> list = TabOrderList();
    if (list.empty()) {
        return nullptr;
    }
    const auto found = std::find(list.begin(), list.end(), current);
    const int count = static_cast<int>(list.size());
    // Without current among the children the search starts before the first (or after the last).
    const int start = found != list.end() ? static_cast<int>(found - list.begin()) : (goForward ? count - 1 : 0);
    int i = start;
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back by one without a negative remainder: with 5 controls, going
        // back from 0 gives (0 + 4) % 5 = 4.
        i = (i + (goForward ? 1 : count - 1)) % count;
        TWinControl* candidate = list[static_cast<size_t>(i)];
        if (candidate == current) {
            break;
        }
        // A widget with Qt::NoFocus, such as TUpDown's, is passed over even when it is visible and
        // enabled.
        const bool takesFocus = candidate->CanFocus() && candidate->Widget()->focusPolicy() != Qt::NoFocus;
        if (takesFocus && (candidate->TabStop() || !checkTabStop)) {
            return candidate;
        }
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop)) {
        next->SetFocus();
    }
}

bool TWinControl::CanFocus() const {
    // A hidden or disabled parent blocks the focus as well, so the whole chain up to the top is
    // checked.
    for (const TControl* control = this; control != nullptr; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled()) {
            return false;
        }
    }
    return true;
}

bool TWinControl::Focused() const { return Widget()->hasFocus(); }

// RadioButtonWidget counts this reason as keyboard focus, so a radio button that gains the focus
// this way also becomes checked.
void TWinControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* child : controls_) {
        child->ParentFontChanged(Font());
    }
}

void TWinControl::SetProperty(const DfmProperty& property) {
    if (property.name == "TabOrder") {
        SetTabOrder(static_cast<int>(IntValue(property)));
    } else if (property.name == "TabStop") {
        SetTabStop(BoolValue(property));
    } else {
        TControl::SetProperty(property);
    }
}

void TWinControl::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnKeyDown") {
        AssignTyped(OnKeyDown, event, handler);
    } else {
        TControl::AssignEvent(event, handler);
    }
}
