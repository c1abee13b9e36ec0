#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

const TPublishedClass::TField* TPublishedClass::FindField(std::string_view Name) const {
    const auto found = std::ranges::find(fields, Name, &TField::Name);
    return found == fields.end() ? nullptr : &*found;
}

TNotifyEvent TPublishedClass::Handler(std::string_view Name, TComponent& Form) const {
    const auto found = std::ranges::find(methods, Name, &TMethod::Name);
    return found == methods.end() ? TNotifyEvent{} : found->Bind(Form);
}

} // namespace vcl
