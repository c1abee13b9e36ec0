#pragma once

#include "MemberTraits.h"
#include "TObject.h"
#include "TPublishedTable.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vcl {

class TComponent;

// A form class's published table bound to its members: the fields that receive the
// components its description creates, and the handlers its events bind to, each by the name
// the table gives it. A member bound to a name the table lacks, or a field of another class
// than the table's, is a fault of the form's code and throws std::logic_error.
class TPublishedClass {
public:
    explicit TPublishedClass(const TPublishedTable& ATable) : Table(ATable) {}

    // The member is a template argument, so that each is stored and bound by a plain function
    // of its own, with no std::function to carry it. Names are the form's source's literals.
    template <auto Member> TPublishedClass& Field(std::string_view Name) {
        using TMember = TMemberTraits<decltype(Member)>;
        using TFieldClass = std::remove_pointer_t<typename TMember::Type>;
        CheckField(Name, TFieldClass::StaticClassName);
        fields.push_back({Name, [](TComponent& Form, TComponent& Component) {
                              auto* typed = ObjectAs<TFieldClass>(&Component);
                              if (typed)
                                  static_cast<typename TMember::Class&>(Form).*Member = typed;
                              return typed != nullptr;
                          }});
        return *this;
    }

    template <auto Member> TPublishedClass& Method(std::string_view Name) {
        using TFormClass = typename TMemberTraits<decltype(Member)>::Class;
        CheckMethod(Name);
        methods.push_back({Name, [](TComponent& Form) -> TNotifyEvent {
                               auto& form = static_cast<TFormClass&>(Form);
                               return [&form](TObject* Sender) { (form.*Member)(Sender); };
                           }});
        return *this;
    }

    const TPublishedTable& Table;

    // Stores Component in Form's field named Name, if the table has one.
    void Assign(std::string_view Name, TComponent& Form, TComponent& Component) const;
    // The handler named Name, which the table has, bound to Form.
    TNotifyEvent Handler(std::string_view Name, TComponent& Form) const;

private:
    struct TFieldBinding {
        std::string_view Name;
        // False, storing nothing, where Component is not of the field's class.
        bool (*Assign)(TComponent& Form, TComponent& Component);
    };
    struct TMethodBinding {
        std::string_view Name;
        TNotifyEvent (*Bind)(TComponent& Form);
    };
    std::vector<TFieldBinding> fields;
    std::vector<TMethodBinding> methods;

    // Out of the templates, so that each member's binding does not carry their messages.
    void CheckField(std::string_view Name, std::string_view ClassName) const;
    void CheckMethod(std::string_view Name) const;
    [[noreturn]] void FailUnbound(std::string_view Name) const;
};

} // namespace vcl
