#pragma once

#include "DescriptionValues.h"
#include "TObject.h"

#include <span>
#include <string_view>

namespace vcl {

class TComponent;
class TPublishedClass;

// The form a description is loaded into, as its events bind to it: the form itself and
// what its class publishes.
struct TFormBinding {
    TComponent& Form;
    const TPublishedClass& Published;
};

// A property that a window description may set: its name and how to assign a value to it.
// Assign throws EPropertyValueError when the value does not fit; Form is the form being
// loaded, whose handlers events are bound to.
struct TPropertyInfo {
    std::string_view Name;
    void (*Assign)(TComponent& Component, const TDescriptionValue& Value, const TFormBinding& Form);
};

const TPropertyInfo* FindPropertyIn(std::span<const TPropertyInfo> Properties,
                                    std::string_view Name);

// The property named Name among a class's own, or else the one its base class TBase has.
template <class TBase>
const TPropertyInfo* FindOwnOrInherited(std::span<const TPropertyInfo> Own, std::string_view Name,
                                        const TBase& Self) {
    if (const TPropertyInfo* property = FindPropertyIn(Own, Name))
        return property;
    return Self.TBase::FindProperty(Name);
}

// Binds an event to the handler of that name that the form's class publishes; throws
// EPropertyValueError when it has none.
TNotifyEvent EventValue(const TDescriptionValue& Value, const TFormBinding& Form);

// Casts a component to the class that declared the property being assigned.
template <class TClass> TClass& As(TComponent& Component) {
    return static_cast<TClass&>(Component);
}

template <class TMember> struct TMemberTraits;
template <class TClass, class T> struct TMemberTraits<T TClass::*> { using Class = TClass; };

// A property kept in a data member of TClass (unless told, the class that declares the
// member), its value read by Reader.
template <auto Member, auto Reader, class TClass = typename TMemberTraits<decltype(Member)>::Class>
constexpr TPropertyInfo Field(std::string_view Name) {
    return {Name, [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding&) {
                As<TClass>(Component).*Member = Reader(Value);
            }};
}

} // namespace vcl
