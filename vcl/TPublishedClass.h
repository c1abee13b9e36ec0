#pragma once

#include "TObject.h"
#include "TPublishedTable.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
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

    template <class TFormClass, class TFieldClass>
    TPublishedClass& Field(std::string_view Name, TFieldClass* TFormClass::*Member) {
        const TPublishedField* field = Table.FindField(Name);
        if (!field || field->ClassName != TFieldClass::StaticClassName)
            throw std::logic_error(std::string(Table.ClassName) + " publishes no field " +
                                   std::string(Name) + " of class " +
                                   std::string(TFieldClass::StaticClassName));
        fields.push_back({std::string(Name), [Member](TComponent& Form, TComponent& Component) {
                              static_cast<TFormClass&>(Form).*Member =
                                  &dynamic_cast<TFieldClass&>(Component);
                          }});
        return *this;
    }

    template <class TFormClass>
    TPublishedClass& Method(std::string_view Name, void (TFormClass::*Member)(TObject*)) {
        if (!Table.HasMethod(Name))
            throw std::logic_error(std::string(Table.ClassName) + " publishes no method " +
                                   std::string(Name));
        methods.push_back({std::string(Name), [Member](TComponent& Form) -> TNotifyEvent {
                               auto& form = static_cast<TFormClass&>(Form);
                               return [&form, Member](TObject* Sender) { (form.*Member)(Sender); };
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
        std::string Name;
        std::function<void(TComponent& Form, TComponent& Component)> Assign;
    };
    struct TMethodBinding {
        std::string Name;
        std::function<TNotifyEvent(TComponent& Form)> Bind;
    };
    std::vector<TFieldBinding> fields;
    std::vector<TMethodBinding> methods;

    [[noreturn]] void FailUnbound(std::string_view Name) const;
};

} // namespace vcl
