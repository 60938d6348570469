#include "platform/vcl/TUpDown.h"

#include <QWidget>

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, new QWidget) {}

void TUpDown::SetProperty(const DfmProperty& property) {
    if (property.name == "Min") {
        min_ = static_cast<int>(IntValue(property));
    } else if (property.name == "Max") {
        max_ = static_cast<int>(IntValue(property));
    } else if (property.name == "Position") {
        position_ = static_cast<int>(IntValue(property));
    } else if (property.name == "Wrap") {
        wrap_ = BoolValue(property);
    } else {
        TWinControl::SetProperty(property);
    }
}

void TUpDown::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnClick") {
        AssignTyped(OnClick, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
