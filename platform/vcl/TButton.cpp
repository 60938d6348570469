#include "platform/vcl/TButton.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/Win1250.h"

#include <QPushButton>

TButton::TButton(TComponent* owner)
    : TWinControl(owner, new QPushButton), button_(static_cast<QPushButton*>(Widget())) {
    SetTabStop(true);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        CallGuarded([this] {
            if (OnClick)
                OnClick(this);
        });
    });
}

void TButton::Click() {
    // This call bypasses the widget, so its disabled state must be checked here.
    if (Enabled() && OnClick) {
        OnClick(this);
    }
}

void TButton::CaptionChanged() {
    button_->setText(ToUnicode(Caption()));
    // The layer routes accelerators itself; Qt's own mnemonic would compete with it.
    button_->setShortcut(QKeySequence());
}
