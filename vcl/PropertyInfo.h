#pragma once

#include "DescriptionValues.h"
#include "MemberTraits.h"
#include "TObject.h"

#include <span>
#include <string_view>
#include <type_traits>

namespace vcl {

class TComponent;
class TPublishedClass;
struct TPublishedTable;

// The form a description is loaded into, as its events bind to it: the form itself and
// what its class publishes.
struct TFormBinding {
    TComponent& Form;
    const TPublishedClass& Published;
};

// What a property's value is, as its readers take it: a colour and a truth value read from
// an identifier or a number of their own; the others as the description writes them.
enum class TPropertyKind : std::uint8_t { pkValue, pkBoolean, pkColor };
using enum TPropertyKind;

// A property that a window description may set: its name, what its value is, how to check a
// value against what it takes, and how to assign one to a component. Check throws
// EPropertyValueError when the value does not fit; Form is what the form's class publishes,
// whose handlers an event may name. Assign is given a value that Check took, and the form
// being loaded, whose handlers events are bound to.
struct TPropertyInfo {
    std::string_view Name;
    TPropertyKind Kind;
    void (*Check)(const TDescriptionValue& Value, const TPublishedTable& Form);
    void (*Assign)(TComponent& Component, const TDescriptionValue& Value, const TFormBinding& Form);
};

const TPropertyInfo* FindPropertyIn(std::span<const TPropertyInfo> Properties,
                                    std::string_view Name);

// The name of a handler that the form's class publishes; throws EPropertyValueError when it
// has none of that name.
const std::string& HandlerName(const TDescriptionValue& Value, const TPublishedTable& Form);
// Binds an event to the handler of that name, which HandlerName took.
TNotifyEvent EventValue(const TDescriptionValue& Value, const TFormBinding& Form);

// Casts a component to the class that declared the property being assigned.
template <class TClass> TClass& As(TComponent& Component) {
    return static_cast<TClass&>(Component);
}

// What a property's value is, by the reader it goes through: a template's specialisation, as
// readers' addresses are no constants to compare under every build.
template <auto Reader>
inline constexpr TPropertyKind KindOfReader =
    std::is_same_v<decltype(Reader(TDescriptionValue{})), bool> ? pkBoolean : pkValue;
template <> inline constexpr TPropertyKind KindOfReader<ColorValue> = pkColor;

// A property whose value Reader reads, and that Store puts into the component.
template <auto Reader, auto Store> constexpr TPropertyInfo ReadProperty(std::string_view Name) {
    return {Name, KindOfReader<Reader>,
            [](const TDescriptionValue& Value, const TPublishedTable&) { (void)Reader(Value); },
            [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding&) {
                Store(Component, Reader(Value));
            }};
}

// A property kept in a data member of TClass (unless told, the class that declares the
// member), its value read by Reader.
template <auto Member, auto Reader, class TClass = typename TMemberTraits<decltype(Member)>::Class>
constexpr TPropertyInfo Field(std::string_view Name) {
    return ReadProperty<Reader, [](TComponent& Component, auto Value) {
        As<TClass>(Component).*Member = std::move(Value);
    }>(Name);
}

} // namespace vcl
