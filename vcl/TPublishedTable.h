#pragma once

#include <span>
#include <string_view>

namespace vcl {

// A field that a form class publishes: the component of that name in its description goes
// into it, and must be of its class.
struct TPublishedField {
    std::string_view Name;
    std::string_view ClassName;
};

// What a form class publishes to its window description, by name: its own class name, its
// fields, and the handlers that the description's events may name. A description is checked
// against this alone, which needs none of the form's code, so that a tool reads it as the
// program does; TPublishedClass binds the names to the form's members.
struct TPublishedTable {
    std::string_view ClassName;
    std::span<const TPublishedField> Fields;
    std::span<const std::string_view> Methods;

    const TPublishedField* FindField(std::string_view Name) const;
    bool HasMethod(std::string_view Name) const;
};

} // namespace vcl
