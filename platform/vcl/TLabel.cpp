/*
 * Turns a text widget's mouse events into the control's mouse-down, click and mouse-up events and
 * fits the control to its text. The widget passes presses and releases to MousePressed and
 * MouseReleased, which decide through clickPending_ whether a release is a click. Caption, font
 * and AutoSize changes end in AdjustSize.
 */
#include "platform/vcl/TLabel.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/VirtualKey.h"
#include "platform/vcl/Win1250.h"

#include <QLabel>
#include <QMouseEvent>

// Qt's label with its mouse events handed to the control. Qt grabs the mouse for the widget that
// took the press, so the release comes here wherever it happens.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(TLabel* control) : control_(control) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { control_->MousePressed(*event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { control_->MousePressed(*event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override { control_->MouseReleased(*event); }

private:
    TLabel* control_;
};

namespace {

TMouseButton MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        // Further buttons, such as a back button, are reported as mbLeft, but the click logic
        // tests Qt's own button value, so they raise no OnClick.
        default:
            return mbLeft;
    }
}

// Qt counts the button being pressed in buttons() but not the one being released, so a left press
// carries ssLeft and its release does not.
TShiftState ShiftOf(const QMouseEvent& event, bool doubleClick) {
    TShiftState shift = ShiftStateOf(event.modifiers());
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons.testFlag(Qt::LeftButton))
        shift << TShiftFlag::ssLeft;
    if (buttons.testFlag(Qt::RightButton))
        shift << TShiftFlag::ssRight;
    if (buttons.testFlag(Qt::MiddleButton))
        shift << TShiftFlag::ssMiddle;
    if (doubleClick)
        shift << TShiftFlag::ssDouble;
    return shift;
}

}  // namespace

// The base constructor receives the widget before this object is complete; the widget only stores
// the pointer.
TLabel::TLabel(TComponent* owner)
    : TControl(owner, new LabelWidget(this)), label_(static_cast<LabelWidget*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
}

void TLabel::MousePressed(const QMouseEvent& event, bool doubleClick) {
    // Qt delivers the second press of a double click as the double-click event alone: a mouse-down
    // that starts no click.
    clickPending_ = event.button() == Qt::LeftButton && !doubleClick;
    const QPoint at = event.position().toPoint();
    const TMouseButton button = MouseButtonOf(event.button());
    const TShiftState shift = ShiftOf(event, doubleClick);
    CallGuarded([&] {
        if (OnMouseDown)
            OnMouseDown(this, button, shift, at.x(), at.y());
    });
}

void TLabel::MouseReleased(const QMouseEvent& event) {
    const bool click =
        clickPending_ && event.button() == Qt::LeftButton && label_->rect().contains(event.position().toPoint());
    if (event.button() == Qt::LeftButton) {
        // Cleared before the handlers run, so an event that arrives while one of them is running
        // finds no old click.
        clickPending_ = false;
    }
    const QPoint at = event.position().toPoint();
    const TMouseButton button = MouseButtonOf(event.button());
    const TShiftState shift = ShiftOf(event, false);
    CallGuarded([&] {
        if (click && OnClick)
            OnClick(this);
    });
    // Guarded apart from OnClick, so an exception there does not keep OnMouseUp from running.
    CallGuarded([&] {
        if (OnMouseUp)
            OnMouseUp(this, button, shift, at.x(), at.y());
    });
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
        // The top-left corner stays, so a longer text grows to the right. With AutoSize off the
        // last bounds remain.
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
