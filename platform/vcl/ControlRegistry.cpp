#include "platform/vcl/ControlRegistry.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/TBevel.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TGroupBox.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TRadioButton.h"
#include "platform/vcl/TUpDown.h"

#include <utility>

namespace {

using Factory = TControl* (*)(TComponent*);

// A constructor has no address to store, so each instantiation wraps one in a plain function of
// the Factory type.
template <class Control>
TControl* Make(TComponent* owner) {
    return new Control(owner);
}

// Every class that a form resource may name.
const std::pair<const char*, Factory> ControlClasses[] = {
    {"TBevel", &Make<TBevel>},   {"TButton", &Make<TButton>},
    {"TEdit", &Make<TEdit>},     {"TGroupBox", &Make<TGroupBox>},
    {"TImage", &Make<TImage>},   {"TLabel", &Make<TLabel>},
    {"TMemo", &Make<TMemo>},     {"TRadioButton", &Make<TRadioButton>},
    {"TUpDown", &Make<TUpDown>},
};

}  // namespace

TControl* CreateControl(const AnsiString& className, TComponent* owner) {
    for (const auto& [name, factory] : ControlClasses) {
        if (className == name) {
            return factory(owner);
        }
    }
    throw Exception("Class " + className + " not found");
}
