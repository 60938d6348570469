#include "platform/vcl/TMemo.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit) {}

void TMemo::SetProperty(const DfmProperty& property) {
    auto* edit = static_cast<QPlainTextEdit*>(Widget());
    if (property.name == "ScrollBars") {
        if (IdentValue(property) != "ssBoth") {
            UnknownProperty(property);
        }
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else if (property.name == "ReadOnly") {
        edit->setReadOnly(BoolValue(property));
    } else {
        TWinControl::SetProperty(property);
    }
}

void TMemo::AssignEvent(const AnsiString& event, const TPublishedHandler& handler) {
    if (event == "OnChange") {
        AssignTyped(OnChange, event, handler);
    } else {
        TWinControl::AssignEvent(event, handler);
    }
}
