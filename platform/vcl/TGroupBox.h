#pragma once

#include "platform/vcl/TWinControl.h"

class QGroupBox;

// A captioned frame that holds controls.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    void CaptionChanged() override;
};
