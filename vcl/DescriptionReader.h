#pragma once

#include "ClassInfo.h"
#include "Description.h"
#include "TPublishedTable.h"

#include <string>
#include <string_view>

namespace vcl {

// What is done with a description as it is read: told of each object with its class, and
// of each of its properties with the class's entry for it, in the description's order.
// The root is begun first and ended last, its controls read in between. Property may throw
// EPropertyValueError, which the reader reports at the property's line.
class TDescriptionReading {
public:
    virtual ~TDescriptionReading() = default;
    virtual void BeginObject(const TDescriptionObject& Object, const TClassInfo& Class) = 0;
    virtual void Property(const TDescriptionProperty& Property, const TPropertyInfo& Info) = 0;
    virtual void EndObject(const TDescriptionObject& Object) = 0;
};

// Reads a parsed description as the program does: its root a form (FormClassInfo) of the
// class that Form publishes, holding controls of the classes a description may create
// (ControlClassInfos), each named once, none inside another, one for each of Form's fields
// and of its class; each property one that its class has, and its value one that the property
// takes, an event's the name of one of Form's handlers. Throws EReadError naming Source, the
// line and the problem.
void ReadDescription(const TDescriptionObject& Root, std::string_view Source,
                     const TPublishedTable& Form, TDescriptionReading& Reading);

// The error for a problem at Line of the description Source.
[[noreturn]] void FailReading(std::string_view Source, int Line, const std::string& Problem);

} // namespace vcl
