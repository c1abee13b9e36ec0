#include "DescriptionReader.h"

#include "Exceptions.h"

#include <algorithm>

namespace vcl {

namespace {

void ReadProperties(const TDescriptionObject& Object, const TClassInfo& Class,
                    std::string_view Source, TDescriptionReading& Reading) {
    for (const TDescriptionProperty& property : Object.Properties) {
        const TPropertyInfo* info = FindProperty(Class, property.Name);
        if (!info)
            FailReading(Source, property.Line,
                        "a " + Object.ClassName + " has no property " + property.Name);
        try {
            info->Check(property.Value);
            Reading.Property(property, *info);
        } catch (const EPropertyValueError& error) {
            FailReading(Source, property.Line, property.Name + ": " + error.what());
        }
    }
}

} // namespace

void ReadDescription(const TDescriptionObject& Root, std::string_view Source,
                     TDescriptionReading& Reading) {
    Reading.BeginObject(Root, FormClassInfo());
    ReadProperties(Root, FormClassInfo(), Source, Reading);
    // A list: a window has few components, and a tree's code would outweigh them.
    std::vector<std::string_view> names{Root.Name};
    const std::span<const TClassInfo* const> classes = ControlClassInfos();
    for (const TDescriptionObject& control : Root.Children) {
        const auto type = std::find_if(classes.begin(), classes.end(), [&](const TClassInfo* c) {
            return c->Name == control.ClassName;
        });
        if (type == classes.end())
            FailReading(Source, control.Line, "unknown class " + control.ClassName);
        if (std::find(names.begin(), names.end(), control.Name) != names.end())
            FailReading(Source, control.Line, "a second component named " + control.Name);
        names.push_back(control.Name);
        if (!control.Children.empty())
            FailReading(Source, control.Children.front().Line,
                        "a " + control.ClassName + " cannot hold other controls");
        Reading.BeginObject(control, **type);
        ReadProperties(control, **type, Source, Reading);
        Reading.EndObject(control);
    }
    Reading.EndObject(Root);
}

void FailReading(std::string_view Source, int Line, const std::string& Problem) {
    throw EReadError(std::string(Source) + ", line " + std::to_string(Line) + ": " + Problem);
}

} // namespace vcl
