/*
 * Shows the caption as a QGroupBox title; the rest is TWinControl's behaviour.
 */
#include "platform/vcl/TGroupBox.h"

#include "platform/vcl/Win1250.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {}

void TGroupBox::CaptionChanged() { static_cast<QGroupBox*>(Widget())->setTitle(ToUnicode(Caption())); }
