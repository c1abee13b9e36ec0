#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

namespace vcl {

// A class of the component model as an object tells it at run time: the class it derives
// from. The face asks an object what it is through this, as Delphi's "is" does, not through
// C++'s RTTI, which the page's modules are built without.
struct TMetaClass {
    const TMetaClass* Parent;
};

// The root of the component model: every component and control is a TObject.
class TObject {
public:
    static constexpr TMetaClass StaticClass{nullptr};

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's name as a window description spells it.
    virtual std::string_view ClassName() const = 0;
    // The object's own class: each class that others ask for declares its StaticClass, whose
    // Parent is its base's, and returns it here.
    virtual const TMetaClass& ClassType() const { return StaticClass; }
    bool InheritsFrom(const TMetaClass& Class) const;
};

// Object as a TClass, or nullptr if it is none or is null.
template <class TClass> const TClass* ObjectAs(const TObject* Object) {
    // A class that does not declare its own would be taken for its base.
    static_assert(
        std::is_same_v<decltype(&TClass::ClassType), const TMetaClass& (TClass::*)() const>,
        "the class declares no ClassType of its own");
    return Object && Object->InheritsFrom(TClass::StaticClass) ? static_cast<const TClass*>(Object)
                                                               : nullptr;
}

template <class TClass> TClass* ObjectAs(TObject* Object) {
    return const_cast<TClass*>(ObjectAs<TClass>(static_cast<const TObject*>(Object)));
}

// An event handler; it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

} // namespace vcl
