#pragma once

#include "PropertyInfo.h"

#include <span>
#include <string_view>

namespace vcl {

// A class of the face as a window description sees it: its name, the class it derives from
// and the properties it adds. These tables need no backend, so that the tools that read a
// description refuse what the program refuses.
struct TClassInfo {
    std::string_view Name;
    const TClassInfo* Base;
    std::span<const TPropertyInfo> Properties;
};

// The property of that name that Class has, its own or inherited, or nullptr.
const TPropertyInfo* FindProperty(const TClassInfo& Class, std::string_view Name);

// TForm: what the root of a description is, whatever its form's class is called.
const TClassInfo& FormClassInfo();
// The classes of control a description may create, by name (ControlClassNames).
std::span<const TClassInfo* const> ControlClassInfos();

} // namespace vcl
