/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed.
 */
#include "TComponent.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* AOwner) : owner(AOwner) {
    if (owner)
        owner->components.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner) {
        std::erase(owner->components, this);
        owner->ComponentRemoved(this);
    }
}

void TComponent::DestroyComponents() {
    // Each deleted component erases itself from this list, which ends the loop; taking the last
    // one frees the newest first.
    while (!components.empty())
        delete components.back();
}

void TComponent::ComponentRemoved(TComponent*) {}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    const auto found = std::find_if(components.begin(), components.end(),
                                    [AName](const TComponent* c) { return c->Name == AName; });
    return found == components.end() ? nullptr : *found;
}

} // namespace vcl
