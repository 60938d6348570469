#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/PublishedHandler.h"
#include "platform/vcl/TComponent.h"

#include <functional>
#include <utility>
#include <vector>

// The published handlers of a form, by name: what the form resource's events may name.
class TPublishedHandlers {
public:
    // A method that takes the sender and its event's arguments, bound as the event of that signature.
    template <class Form, class... Args>
    void Add(const char* name, Form* form, void (Form::*method)(TObject*, Args...)) {
        entries_.emplace_back(name, std::function<void(TObject*, Args...)>(std::bind_front(method, form)));
    }

    // Compares names one by one, so the first entry wins if a name was added twice. Null means not
    // found. The pointer leads into the vector, and a later Add may invalidate it.
    const TPublishedHandler* Find(const AnsiString& name) const {
        for (const auto& [entryName, handler] : entries_) {
            if (entryName == name) {
                return &handler;
            }
        }
        return nullptr;
    }

    const std::vector<std::pair<AnsiString, TPublishedHandler>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<AnsiString, TPublishedHandler>> entries_;
};

// The published fields of a form: each is pointed at the component of its name, which must
// exist and be of the field's class.
class TPublishedFields {
public:
    // Keeps a reference, so the owner must outlive this object, and its components must exist
    // before Add is called.
    explicit TPublishedFields(const TComponent& owner) : owner_(owner) {}

    template <class Control>
    void Add(const char* name, Control*& field) {
        TComponent* component = owner_.FindComponent(name);
        if (component == nullptr) {
            throw Exception(AnsiString("Field ") + name + " has no component in the form resource");
        }
        // A component of a class derived from Control is accepted too. On a mismatch the field is
        // left null when the exception leaves; for a missing component it keeps its former value.
        field = dynamic_cast<Control*>(component);
        if (field == nullptr) {
            throw Exception(AnsiString("Field ") + name + " is of another class than its component");
        }
        // Reached after a successful binding, so Names lists no field that failed.
        names_.push_back(name);
    }

    const std::vector<AnsiString>& Names() const { return names_; }

private:
    const TComponent& owner_;
    std::vector<AnsiString> names_;
};
