#pragma once

#include "platform/vcl/TControl.h"

class QFrame;

// A line or frame drawn in the style's relief.
class TBevel : public TControl {
public:
    explicit TBevel(TComponent* owner);

    void SetProperty(const DfmProperty& property) override;
};
