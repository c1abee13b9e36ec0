#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

void TPublishedClass::Assign(std::string_view Name, TComponent& Form, TComponent& Component) const {
    if (!Table.FindField(Name))
        return;
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [Name](const TFieldBinding& f) { return f.Name == Name; });
    if (found == fields.end())
        FailUnbound(Name);
    found->Assign(Form, Component);
}

TNotifyEvent TPublishedClass::Handler(std::string_view Name, TComponent& Form) const {
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [Name](const TMethodBinding& m) { return m.Name == Name; });
    if (found == methods.end())
        FailUnbound(Name);
    return found->Bind(Form);
}

void TPublishedClass::FailUnbound(std::string_view Name) const {
    throw std::logic_error(std::string(Table.ClassName) + " publishes " + std::string(Name) +
                           " but binds no member to it");
}

} // namespace vcl
