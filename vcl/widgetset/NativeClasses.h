#pragma once

// A backend's table of native controls: one entry per control class, each making the native
// control for a control of that class from its look. A table that leaves out a class a
// description may create does not compile (CoversControlClasses); a control whose class has
// no entry stops the form from loading with an error that names it.

#include "Exceptions.h"
#include "NativeLook.h"

#include <array>
#include <string>
#include <string_view>

namespace vcl {

// The classes of control a window description may create, by name. The face's controls
// take their names from here, and its table of them covers the same (ControlClasses.h).
inline constexpr std::string_view MemoClassName = "TMemo";
inline constexpr std::string_view ButtonClassName = "TButton";
inline constexpr std::string_view StaticTextClassName = "TStaticText";
inline constexpr std::array ControlClassNames{MemoClassName, ButtonClassName, StaticTextClassName};

template <class TSignature> struct TNativeClass;

// An entry: the class's name, and the backend's maker for controls of it, given the control
// as the backend is to make it and the backend's own arguments.
template <class TResult, class... TArgs> struct TNativeClass<TResult(TArgs...)> {
    std::string_view ClassName;
    TResult (*Make)(const TNativeControl& Control, TArgs... Args);
};

// Whether Table has an entry for every class a description may create.
template <class TTable> constexpr bool CoversControlClasses(const TTable& Table) {
    for (const std::string_view name : ControlClassNames) {
        bool found = false;
        for (const auto& entry : Table)
            found = found || entry.ClassName == name;
        if (!found)
            return false;
    }
    return true;
}

// Table's entry for Control's class; throws Exception when the backend has none.
template <class TTable>
const auto& NativeClassOf(const TTable& Table, const TNativeControl& Control,
                          std::string_view Backend) {
    for (const auto& entry : Table)
        if (entry.ClassName == Control.Look.ClassName)
            return entry;
    throw Exception("the " + std::string(Backend) + " backend has no native control for a " +
                    Control.Look.ClassName + " (" + Control.Look.Name + ")");
}

} // namespace vcl
