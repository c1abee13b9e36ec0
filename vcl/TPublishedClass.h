#pragma once

#include "TObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent;

// What a form class publishes to its window description: its class name, the fields that
// receive the components the description creates, and the handlers its events bind to,
// all by name.
class TPublishedClass {
public:
    struct TField {
        std::string Name;
        std::string_view ClassName;
        // Stores Component in the field; false if it is not of the field's class.
        std::function<bool(TComponent& Form, TComponent* Component)> Assign;
    };

    explicit TPublishedClass(std::string AClassName) : ClassName(std::move(AClassName)) {}

    template <class TFormClass, class TFieldClass>
    TPublishedClass& Field(std::string Name, TFieldClass* TFormClass::*Member) {
        fields.push_back({std::move(Name), TFieldClass::StaticClassName,
                          [Member](TComponent& Form, TComponent* Component) {
                              auto* typed = ObjectAs<TFieldClass>(Component);
                              if (!typed)
                                  return false;
                              static_cast<TFormClass&>(Form).*Member = typed;
                              return true;
                          }});
        return *this;
    }

    template <class TFormClass>
    TPublishedClass& Method(std::string Name, void (TFormClass::*Member)(TObject*)) {
        methods.push_back({std::move(Name), [Member](TComponent& Form) -> TNotifyEvent {
                               auto& form = static_cast<TFormClass&>(Form);
                               return [&form, Member](TObject* Sender) { (form.*Member)(Sender); };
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
        std::string Name;
        std::function<TNotifyEvent(TComponent& Form)> Bind;
    };
    std::vector<TField> fields;
    std::vector<TMethod> methods;
};

} // namespace vcl
