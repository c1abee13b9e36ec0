#pragma once

#include "TObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// A named part of the program that belongs to an owner. The owner frees what it owns when
// it is freed itself, the newest first; freeing a component takes it out of its owner.
class TComponent : public TObject {
public:
    static constexpr TMetaClass StaticClass{&TObject::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    std::string Name;

    TComponent* Owner() const { return owner; }
    const std::vector<TComponent*>& Components() const { return components; }
    TComponent* FindComponent(std::string_view AName) const;

    // What a description's reader does with each component it makes: hands it to the
    // component it is placed on, then, once its properties are set, tells it it is loaded.
    virtual void SetParentComponent(TComponent*) {}
    virtual void Loaded() {}

protected:
    // Frees every owned component now, the newest first.
    void DestroyComponents();
    // Called when an owned component is freed.
    virtual void ComponentRemoved(TComponent* Component);

private:
    TComponent* owner;
    std::vector<TComponent*> components;
};

} // namespace vcl
