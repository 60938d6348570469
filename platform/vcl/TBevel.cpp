#include "platform/vcl/TBevel.h"

#include <QFrame>

TBevel::TBevel(TComponent* owner) : TControl(owner, new QFrame) {}

void TBevel::SetProperty(const DfmProperty& property) {
    auto* frame = static_cast<QFrame*>(Widget());
    if (property.name == "Shape") {
        if (IdentValue(property) != "bsTopLine") {
            UnknownProperty(property);
        }
        frame->setFrameStyle(QFrame::NoFrame);
    } else {
        TControl::SetProperty(property);
    }
}
