#include "platform/vcl/TImage.h"

#include <QLabel>

TImage::TImage(TComponent* owner) : TControl(owner, new QLabel) {}
