#pragma once

#include "platform/vcl/TWinControl.h"

class QWidget;

// A vertical pair of arrows with a position of its own.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);

    void SetProperty(const DfmProperty& property) override;
    void AssignEvent(const AnsiString& event, const TPublishedHandler& handler) override;

    TUDClickEvent OnClick;

private:
    int min_ = 0, max_ = 100, position_ = 0;
    bool wrap_ = false;
};
