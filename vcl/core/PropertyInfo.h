#pragma once

#include "Description.h"
#include "Graphics.h"
#include "TObject.h"

#include <array>
#include <span>
#include <stdexcept>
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

class EPropertyValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class TEnum> struct TEnumName {
    std::string_view Name;
    TEnum Value;
};

// Readers of a description's values; each throws EPropertyValueError on a misfit.
std::int32_t IntegerValue(const TDescriptionValue& Value);
bool BooleanValue(const TDescriptionValue& Value);
std::string StringValue(const TDescriptionValue& Value);
std::vector<std::string> StringListValue(const TDescriptionValue& Value);
TColor ColorValue(const TDescriptionValue& Value);
TCursor CursorValue(const TDescriptionValue& Value);
TFontCharset CharsetValue(const TDescriptionValue& Value);
TFontStyles FontStylesValue(const TDescriptionValue& Value);
TNotifyEvent EventValue(const TDescriptionValue& Value, const TFormBinding& Form);
const std::string& IdentifierValue(const TDescriptionValue& Value);

template <class TEnum, std::size_t N>
TEnum EnumValue(const TDescriptionValue& Value, const std::array<TEnumName<TEnum>, N>& Names) {
    const std::string& name = IdentifierValue(Value);
    for (const auto& entry : Names)
        if (entry.Name == name)
            return entry.Value;
    std::string known;
    for (const auto& entry : Names)
        known += (known.empty() ? "" : ", ") + std::string(entry.Name);
    throw EPropertyValueError(name + " is not one of " + known);
}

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
