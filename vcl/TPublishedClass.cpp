#include "TPublishedClass.h"

#include "TComponent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vcl {

void TPublishedClass::Assign(std::string_view Name, TComponent& Form, TComponent& Component) const {
    if (!Table.FindField(Name))
        return;
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [Name](const TFieldBinding& f) { return f.Name == Name; });
    if (found == fields.end())
        FailUnbound(Name);
    // The reader has refused a component of another class than the table's.
    if (!found->Assign(Form, Component))
        throw std::logic_error(std::string(Table.ClassName) + "::" + std::string(Name) +
                               " cannot hold a " + std::string(Component.ClassName()));
}

TNotifyEvent TPublishedClass::Handler(std::string_view Name, TComponent& Form) const {
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [Name](const TMethodBinding& m) { return m.Name == Name; });
    if (found == methods.end())
        FailUnbound(Name);
    return found->Bind(Form);
}

void TPublishedClass::CheckField(std::string_view Name, std::string_view ClassName) const {
    const TPublishedField* field = Table.FindField(Name);
    if (!field || field->ClassName != ClassName)
        throw std::logic_error(std::string(Table.ClassName) + " publishes no field " +
                               std::string(Name) + " of class " + std::string(ClassName));
}

void TPublishedClass::CheckMethod(std::string_view Name) const {
    if (!Table.HasMethod(Name))
        throw std::logic_error(std::string(Table.ClassName) + " publishes no method " +
                               std::string(Name));
}

void TPublishedClass::FailUnbound(std::string_view Name) const {
    throw std::logic_error(std::string(Table.ClassName) + " publishes " + std::string(Name) +
                           " but binds no member to it");
}

} // namespace vcl
