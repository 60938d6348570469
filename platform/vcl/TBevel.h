#pragma once

#include "platform/vcl/TControl.h"

// The shapes that the layer draws: a sunken box (the default) and a line along the top edge.
enum TBevelShape { bsBox, bsTopLine };

// A line or frame drawn in the style's relief. The form uses bsTopLine: a sunken line along the
// top edge, a dark line over a light one, as the Windows style draws its separators.
class TBevel : public TControl {
public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return shape_; }

    void SetProperty(const DfmProperty& property) override;

private:
    TBevelShape shape_ = bsBox;
};
