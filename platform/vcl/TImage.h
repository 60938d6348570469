#pragma once

#include "platform/vcl/TControl.h"

class QLabel;

// A picture drawn at its own size at the top-left corner.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
};
