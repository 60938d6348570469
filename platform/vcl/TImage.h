#pragma once

#include "platform/vcl/TControl.h"

#include <QImage>

class QLabel;

// A picture drawn at its own size at the top-left corner, neither stretched nor centred; its
// transparent pixels show what lies behind. The form resource stores it as Picture.Data: the
// graphic's class name as a short string (a length byte, then the name) and the graphic's bytes;
// the layer reads icons (TIcon, the bytes of an .ico file).
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);

    const QImage& Picture() const { return picture_; }

    void SetProperty(const DfmProperty& property) override;

private:
    void SetPictureData(const DfmProperty& property);

    QLabel* label_;
    QImage picture_;
};
