#include "platform/vcl/TRadioButton.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/Win1250.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

// The Qt button with the class library's rules: the check state is the control's to keep, so
// Qt's own exclusivity and arrow-key moves are off.
class RadioButtonWidget : public QRadioButton {
public:
    explicit RadioButtonWidget(TRadioButton* control) : control_(control) { setAutoExclusive(false); }

protected:
    // A click (mouse release over the button, or Space) never unchecks a radio button.
    void nextCheckState() override { control_->CheckByUser(); }

    // The whole control is the button, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        if (IsKeyboardFocus(event->reason())) {
            control_->CheckByUser();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                control_->MoveFocusByArrow(false);
                return;
            case Qt::Key_Down:
            case Qt::Key_Right:
                control_->MoveFocusByArrow(true);
                return;
            default:
                QRadioButton::keyPressEvent(event);
        }
    }

private:
    // The focus came by the keyboard or the program, not by a mouse press or the window's return.
    static bool IsKeyboardFocus(Qt::FocusReason reason) {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
               reason == Qt::OtherFocusReason;
    }

    TRadioButton* control_;
};

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, new RadioButtonWidget(this)) {
    radio_ = static_cast<RadioButtonWidget*>(Widget());
}

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked()) {
        return;
    }
    radio_->setChecked(checked);
    SetTabStop(checked);
    if (checked) {
        UncheckSiblings();
        if (OnClick) {
            OnClick(this);
        }
    }
}

void TRadioButton::UncheckSiblings() {
    if (Parent() == nullptr) {
        return;
    }
    for (TControl* sibling : Parent()->Controls()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio != nullptr && radio != this) {
            radio->SetChecked(false);
        }
    }
}

void TRadioButton::CheckByKeyboard() {
    if (CanFocus()) {
        SetFocus();
    }
    CheckByUser();
}

void TRadioButton::CheckByUser() {
    CallGuarded([this] { SetChecked(true); });
}

void TRadioButton::MoveFocusByArrow(bool goForward) {
    if (Parent() != nullptr) {
        Parent()->SelectNext(this, goForward, false);
    }
}

void TRadioButton::CaptionChanged() {
    radio_->setText(ToUnicode(Caption()));
    // The layer routes accelerators itself; Qt's own mnemonic would compete with it.
    radio_->setShortcut(QKeySequence());
}

void TRadioButton::SetProperty(const DfmProperty& property) {
    if (property.name == "Checked") {
        SetChecked(BoolValue(property));
    } else {
        TWinControl::SetProperty(property);
    }
}
