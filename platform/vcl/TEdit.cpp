#include "platform/vcl/TEdit.h"

#include "platform/vcl/Win1250.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget())) {
    SetTabStop(true);
}

AnsiString TEdit::Text() const { return ToAnsi(edit_->text()); }

void TEdit::SetText(const AnsiString& text) {
    if (text == Text()) {
        return;
    }
    edit_->setText(ToUnicode(text));
    if (OnChange) {
        OnChange(this);
    }
}

void TEdit::SetProperty(const DfmProperty& property) {
    if (property.name == "Text") {
        SetText(StringValue(property));
    } else if (property.name == "MaxLength") {
        edit_->setMaxLength(static_cast<int>(IntValue(property)));
    } else if (property.name == "ReadOnly") {
        edit_->setReadOnly(BoolValue(property));
    } else if (property.name == "BorderStyle") {
        edit_->setFrame(IdentValue(property) != "bsNone");
    } else {
        TWinControl::SetProperty(property);
    }
}

void TEdit::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnChange") {
        AssignTyped(OnChange, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
