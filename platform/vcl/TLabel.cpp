#include "platform/vcl/TLabel.h"

#include "platform/vcl/Win1250.h"

#include <QLabel>

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
}

void TLabel::CaptionChanged() {
    label_->setText(ToUnicode(Caption()));
    AdjustSize();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (autoSize_) {
        const QSize size = label_->sizeHint();
        SetBounds(Left(), Top(), size.width(), size.height());
    }
}

void TLabel::SetProperty(const DfmProperty& property) {
    if (property.name == "AutoSize") {
        autoSize_ = BoolValue(property);
        AdjustSize();
    } else {
        TControl::SetProperty(property);
    }
}
