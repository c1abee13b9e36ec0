/*
 * Walks a parsed description, checks it against the class tables and the form's published names,
 * and reports what passes to a TDescriptionReading. An object is checked before it is begun and a
 * value before it is handed on, and the first problem ends the reading with an exception. Missing
 * controls are looked for after the present ones have been reported, so what a listener has
 * gathered counts as complete only once the root has ended.
 */
#include "DescriptionReader.h"

#include "Exceptions.h"

#include <algorithm>

namespace vcl {

namespace {

void ReadProperties(const TDescriptionObject& Object, const TClassInfo& Class,
                    std::string_view Source, const TPublishedTable& Form,
                    TDescriptionReading& Reading) {
    for (const TDescriptionProperty& property : Object.Properties) {
        const TPropertyInfo* info = FindProperty(Class, property.Name);
        if (!info)
            FailReading(Source, property.Line,
                        "a " + Object.ClassName + " has no property " + property.Name);
        try {
            // Checked here and not left to the listener, so that one that merely records values
            // refuses the same ones as one that assigns them.
            info->Check(property.Value, Form);
            Reading.Property(property, *info);
        } catch (const EPropertyValueError& error) {
            FailReading(Source, property.Line, property.Name + ": " + error.what());
        }
    }
}

std::string FieldOf(const TPublishedTable& Form, const TPublishedField& Field) {
    return std::string(Form.ClassName) + "::" + std::string(Field.Name);
}

} // namespace

void ReadDescription(const TDescriptionObject& Root, std::string_view Source,
                     const TPublishedTable& Form, TDescriptionReading& Reading) {
    if (Root.ClassName != Form.ClassName)
        FailReading(Source, Root.Line,
                    "the description is of a " + Root.ClassName + ", but the form is a " +
                        std::string(Form.ClassName));
    Reading.BeginObject(Root, FormClassInfo());
    ReadProperties(Root, FormClassInfo(), Source, Form, Reading);
    // A list: a window has few components, and a tree's code would outweigh them.
    std::vector<std::string_view> names{Root.Name};
    const std::span<const TClassInfo* const> classes = ControlClassInfos();
    for (const TDescriptionObject& control : Root.Children) {
        const auto type = std::find_if(classes.begin(), classes.end(), [&](const TClassInfo* c) {
            return c->Name == control.ClassName;
        });
        if (type == classes.end())
            FailReading(Source, control.Line, "unknown class " + control.ClassName);
        // The list starts with the root's name, so a control cannot share its form's name either.
        // The comparison is exact: names that differ in case alone count as two.
        if (std::find(names.begin(), names.end(), control.Name) != names.end())
            FailReading(Source, control.Line, "a second component named " + control.Name);
        names.push_back(control.Name);
        if (!control.Children.empty())
            FailReading(Source, control.Children.front().Line,
                        "a " + control.ClassName + " cannot hold other controls");
        // A control that no field is named after passes; one that has a field must be of exactly
        // the field's class.
        if (const TPublishedField* field = Form.FindField(control.Name);
            field && field->ClassName != control.ClassName)
            FailReading(Source, control.Line,
                        control.Name + " is a " + control.ClassName + ", but " +
                            FieldOf(Form, *field) + " is a " + std::string(field->ClassName));
        Reading.BeginObject(control, **type);
        ReadProperties(control, **type, Source, Form, Reading);
        Reading.EndObject(control);
    }
    // The classes of the controls present were compared above, so only absence is left to find. A
    // missing control has no line of its own, hence the root's in the error.
    for (const TPublishedField& field : Form.Fields)
        if (std::none_of(Root.Children.begin(), Root.Children.end(),
                         [&](const TDescriptionObject& c) { return c.Name == field.Name; }))
            FailReading(Source, Root.Line,
                        FieldOf(Form, field) + " needs a " + std::string(field.ClassName) +
                            " named " + std::string(field.Name) + ", and the description has none");
    Reading.EndObject(Root);
}

void FailReading(std::string_view Source, int Line, const std::string& Problem) {
    throw EReadError(std::string(Source) + ", line " + std::to_string(Line) + ": " + Problem);
}

} // namespace vcl
