/*
 * Finds a form class's published fields and handlers by exact, case-sensitive name, searching in
 * the order they were registered, so the first of two equal names wins.
 */
#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

const TPublishedClass::TField* TPublishedClass::FindField(std::string_view Name) const {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [Name](const TField& field) { return field.Name == Name; });
    // Points into the vector, so registering another field may invalidate it.
    return found == fields.end() ? nullptr : &*found;
}

TNotifyEvent TPublishedClass::Handler(std::string_view Name, TComponent& Form) const {
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [Name](const TMethod& method) { return method.Name == Name; });
    // The bound event holds a reference to Form and must not be called after the form is gone.
    return found == methods.end() ? TNotifyEvent{} : found->Bind(Form);
}

} // namespace vcl
