#pragma once

// A backend's table of native controls: one entry per control class, each making the native
// control for a control of that class. A table that leaves out a class a description may
// create does not compile (CoversControlClasses); a control whose class has no entry stops
// the form from loading with an error that names it.

#include "ControlClasses.h"
#include "Exceptions.h"
#include "TControl.h"

#include <string>
#include <string_view>

namespace vcl {

template <class TSignature> struct TNativeClass;

// An entry: the class's name, and the backend's maker for controls of it, given the control
// and the backend's own arguments.
template <class TResult, class... TArgs> struct TNativeClass<TResult(TArgs...)> {
    std::string_view ClassName;
    TResult (*Make)(TControl& Control, TArgs... Args);
};

template <class TMake> struct TNativeMaker;
template <class TClass, class TResult, class... TArgs>
struct TNativeMaker<TResult (*)(TClass&, TArgs...)> {
    using Entry = TNativeClass<TResult(TArgs...)>;
    // The entry's class matched by name, the control is one of it.
    template <auto Make> static TResult Call(TControl& Control, TArgs... Args) {
        return Make(static_cast<TClass&>(Control), Args...);
    }
    static constexpr std::string_view ClassName = TClass::StaticClassName;
};

// The entry for the class that Make's first argument names: NativeClass<CreateMemo>() for
// `QWidget* CreateMemo(TMemo&, ...)`.
template <auto Make> constexpr auto NativeClass() {
    using Maker = TNativeMaker<decltype(Make)>;
    return typename Maker::Entry{Maker::ClassName, &Maker::template Call<Make>};
}

// Whether Table has an entry for every class a description may create.
template <class TTable> constexpr bool CoversControlClasses(const TTable& Table) {
    for (const TComponentClass& control : ControlClassTable) {
        bool found = false;
        for (const auto& entry : Table)
            found = found || entry.ClassName == control.Name;
        if (!found)
            return false;
    }
    return true;
}

// Table's entry for Control's class; throws Exception when the backend has none.
template <class TTable>
const auto& NativeClassOf(const TTable& Table, const TControl& Control, std::string_view Backend) {
    for (const auto& entry : Table)
        if (entry.ClassName == Control.ClassName())
            return entry;
    throw Exception("the " + std::string(Backend) + " backend has no native control for a " +
                    std::string(Control.ClassName()) + " (" + Control.Name + ")");
}

} // namespace vcl
