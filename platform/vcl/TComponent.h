#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/vcl/TObject.h"

#include <memory>
#include <vector>

// A named object with an owner. The owner keeps its components for its own lifetime and
// destroys them in reverse order of creation.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name) { name_ = name; }

    // Components in the order they were created.
    const std::vector<TComponent*>& Components() const { return components_; }
    TComponent* FindComponent(const AnsiString& name) const;

private:
    TComponent* owner_;
    AnsiString name_;
    std::vector<TComponent*> components_;
};
