#pragma once

#include "MemberTraits.h"
#include "TObject.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vcl {

class TComponent;

// What a form class publishes to its window description: its class name, the fields that
// receive the components the description creates, and the handlers its events bind to,
// all by name.
class TPublishedClass {
public:
    // The names of fields and handlers, as the class's own, are the form's source's literals.
    struct TField {
        std::string_view Name;
        std::string_view ClassName;
        // Stores Component in the field; false if it is not of the field's class.
        bool (*Assign)(TComponent& Form, TComponent* Component);
    };

    explicit TPublishedClass(std::string AClassName) : ClassName(std::move(AClassName)) {}

    // The field and the handler are template arguments, so that each is stored and bound by
    // a plain function of its own, with no std::function to carry the member.
    template <auto Member> TPublishedClass& Field(std::string_view Name) {
        using TMember = TMemberTraits<decltype(Member)>;
        using TFieldClass = std::remove_pointer_t<typename TMember::Type>;
        fields.push_back(
            {Name, TFieldClass::StaticClassName, [](TComponent& Form, TComponent* Component) {
                 auto* typed = ObjectAs<TFieldClass>(Component);
                 if (!typed)
                     return false;
                 static_cast<typename TMember::Class&>(Form).*Member = typed;
                 return true;
             }});
        return *this;
    }

    template <auto Member> TPublishedClass& Method(std::string_view Name) {
        using TFormClass = typename TMemberTraits<decltype(Member)>::Class;
        methods.push_back({Name, [](TComponent& Form) -> TNotifyEvent {
                               auto& form = static_cast<TFormClass&>(Form);
                               return [&form](TObject* Sender) { (form.*Member)(Sender); };
                           }});
        return *this;
    }

    const std::string ClassName;

    const std::vector<TField>& Fields() const { return fields; }
    const TField* FindField(std::string_view Name) const;
    // The handler named Name bound to Form, or an empty event if there is none.
    TNotifyEvent Handler(std::string_view Name, TComponent& Form) const;

private:
    struct TMethod {
        std::string_view Name;
        TNotifyEvent (*Bind)(TComponent& Form);
    };
    std::vector<TField> fields;
    std::vector<TMethod> methods;
};

} // namespace vcl
