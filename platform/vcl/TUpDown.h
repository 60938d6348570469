#pragma once

#include "platform/vcl/TWinControl.h"

class UpDownWidget;

// A vertical pair of arrows, up above down, drawn by the style, with a position of its own from
// Min to Max. A click on an arrow, and each repetition while the mouse button is held on it, moves
// the position by Increment; OnClick comes only when the position moved: btnNext when it went up,
// btnPrev when it went down. At Min or Max the arrow does nothing, unless Wrap carries the position
// round to the other end. Never a tab stop, and a click leaves the focus where it was.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int min) { min_ = min; }
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }
    int Position() const { return position_; }
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // One press of an arrow: moves the position, raising OnClick when it moved.
    void Click(TUDBtnType arrow);

    TUDClickEvent OnClick;

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

private:
    friend class UpDownWidget;

    // A press or a repetition from the widget; false when the handler raised an exception.
    bool ClickByUser(TUDBtnType arrow);

    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool wrap_ = false;
};
