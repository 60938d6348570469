#include "platform/vcl/TRadioButton.h"

#include "platform/vcl/Win1250.h"

#include <QRadioButton>

TRadioButton::TRadioButton(TComponent* owner)
    : TWinControl(owner, new QRadioButton), radio_(static_cast<QRadioButton*>(Widget())) {}

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool checked) { radio_->setChecked(checked); }

void TRadioButton::CaptionChanged() {
    radio_->setText(ToUnicode(Caption()));
    radio_->setShortcut(QKeySequence());
}

void TRadioButton::SetProperty(const DfmProperty& property) {
    if (property.name == "Checked") {
        SetChecked(BoolValue(property));
    } else {
        TWinControl::SetProperty(property);
    }
}
