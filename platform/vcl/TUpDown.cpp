/*
 * Keeps a bounded position and steps it from two painted arrows. A left press records the arrow in
 * held_ and goes through ClickByUser to Click, which moves the position and raises OnClick. A
 * timer then repeats that path until the button is released, the widget is hidden or a handler
 * raises an exception.
 */
#include "platform/vcl/TUpDown.h"

#include "platform/vcl/EventGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

// The two arrow buttons. While the mouse button is held on an arrow it repeats at the style's spin
// box rate, and pauses while the pointer is off that arrow.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(TUpDown* control) : control_(control) {
        setFocusPolicy(Qt::NoFocus);
        // Each run arms the next only after its handler has returned, so a slow handler does not
        // pile up repetitions.
        repeat_.setSingleShot(true);
        connect(&repeat_, &QTimer::timeout, this, [this] { Repeat(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawArrow(painter, btnNext, QStyle::PE_IndicatorArrowUp);
        DrawArrow(painter, btnPrev, QStyle::PE_IndicatorArrowDown);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || held_) {
            return;
        }
        // Set before the click, so a handler that hides the widget can end the hold through
        // Release.
        held_ = ArrowAt(event->position().toPoint());
        over_ = true;
        update();
        if (control_->ClickByUser(*held_)) {
            StartRepeat(QStyle::SH_SpinBox_ClickAutoRepeatThreshold);
        } else {
            Release();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (held_) {
            // ArrowAt looks only at the height, so a point beside or above the widget still maps
            // to an arrow; the rectangle test rules it out.
            const bool over =
                ArrowAt(event->position().toPoint()) == held_ && rect().contains(event->position().toPoint());
            if (over != over_) {
                over_ = over;
                update();
            }
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            Release();
        }
    }

    void hideEvent(QHideEvent*) override { Release(); }

private:
    // The upper half is the up arrow.
    TUDBtnType ArrowAt(QPoint point) const { return point.y() < height() / 2 ? btnNext : btnPrev; }

    QRect ArrowRect(TUDBtnType arrow) const {
        const int half = height() / 2;
        // The lower arrow takes the odd pixel: a height of 17 gives 8 rows above and 9 below,
        // split where ArrowAt splits them.
        return arrow == btnNext ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
    }

    void DrawArrow(QPainter& painter, TUDBtnType arrow, QStyle::PrimitiveElement indicator) const {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = ArrowRect(arrow);
        const bool down = held_ == arrow && over_;
        button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption glyph = button;
        glyph.rect = button.rect.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
        style()->drawPrimitive(indicator, &glyph, &painter, this);
    }

    void StartRepeat(QStyle::StyleHint delay) { repeat_.start(style()->styleHint(delay, nullptr, this)); }

    void Repeat() {
        // A handler may hide the widget during a click, and the timer is armed again after it; the
        // empty held_ stops the chain here.
        if (!held_) {
            return;
        }
        // Off the arrow the click is skipped but the timer goes on, so stepping resumes when the
        // pointer returns.
        if (over_ && !control_->ClickByUser(*held_)) {
            Release();
            return;
        }
        StartRepeat(QStyle::SH_SpinBox_ClickAutoRepeatRate);
    }

    void Release() {
        repeat_.stop();
        held_.reset();
        update();
    }

    TUpDown* control_;
    QTimer repeat_;
    std::optional<TUDBtnType> held_;
    bool over_ = false;
};

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, new UpDownWidget(this)) {}

void TUpDown::SetPosition(int position) {
    // std::clamp needs its lower bound first, so the limits are sorted: Min 100 with Max 0 still
    // allows 0 to 100. No OnClick is raised.
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
}

void TUpDown::Click(TUDBtnType arrow) {
    const int old = position_;
    const bool up = arrow == btnNext;
    if (up) {
        // A step that would pass the limit lands on it, or on the other end with Wrap. With Min 0,
        // Max 100 and Increment 30, 60 becomes 90, while 80 becomes 100, or 0 when wrapping.
        position_ = position_ <= max_ - increment_ ? position_ + increment_ : (wrap_ ? min_ : max_);
    } else {
        position_ = position_ >= min_ + increment_ ? position_ - increment_ : (wrap_ ? max_ : min_);
    }
    if (position_ != old && OnClick) {
        // The direction is that of the movement, not of the arrow: wrapping up from 100 to 0
        // reports btnPrev. The handler already sees the new position.
        OnClick(this, position_ > old ? btnNext : btnPrev);
    }
}

bool TUpDown::ClickByUser(TUDBtnType arrow) {
    bool returned = false;
    CallGuarded([&] {
        Click(arrow);
        // Reached only when Click returns normally; an exception skips it, and the false result
        // ends the repetition.
        returned = true;
    });
    return returned;
}

void TUpDown::SetProperty(const DfmProperty& property) {
    const AnsiString& name = property.name;
    if (name == "Min") {
        SetMin(static_cast<int>(IntValue(property)));
    } else if (name == "Max") {
        SetMax(static_cast<int>(IntValue(property)));
    } else if (name == "Position") {
        // Clamped to the limits in force at this moment, so the stored order matters: 300 is kept
        // if Max 500 came first, but becomes 100 under the default Max.
        SetPosition(static_cast<int>(IntValue(property)));
    } else if (name == "Increment") {
        SetIncrement(static_cast<int>(IntValue(property)));
    } else if (name == "Wrap") {
        SetWrap(BoolValue(property));
    } else if (name == "Orientation") {
        if (IdentValue(property) != "udVertical") {
            UnknownProperty(property);
        }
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
