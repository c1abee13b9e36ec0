#include "DescriptionLoader.h"

#include "Exceptions.h"
#include "PropertyInfo.h"
#include "TComponent.h"
#include "TPublishedClass.h"

#include <algorithm>
#include <memory>

namespace vcl {

namespace {

class TLoader {
public:
    TLoader(TComponent& AForm, const TPublishedClass& APublished,
            std::span<const TComponentClass> AClasses, std::string_view ASource)
        : form(AForm), published(APublished), classes(AClasses), source(ASource) {}

    void Load(const TDescriptionObject& Root) {
        if (Root.ClassName != form.ClassName())
            Fail(Root.Line, "the description is of a " + Root.ClassName + ", but the form is a " +
                                std::string(form.ClassName()));
        form.Name = Root.Name;
        AssignProperties(form, Root);
        for (const TDescriptionObject& child : Root.Children)
            LoadControl(child);
        for (const TPublishedClass::TField& field : published.Fields())
            if (!form.FindComponent(field.Name))
                Fail(Root.Line, published.ClassName + "::" + field.Name + " needs a " +
                                    std::string(field.ClassName) + " named " + field.Name +
                                    ", and the description has none");
    }

private:
    TComponent& form;
    const TPublishedClass& published;
    std::span<const TComponentClass> classes;
    std::string_view source;

    [[noreturn]] void Fail(int Line, const std::string& Problem) const {
        throw EReadError(std::string(source) + ", line " + std::to_string(Line) + ": " + Problem);
    }

    void LoadControl(const TDescriptionObject& Object) {
        const auto type =
            std::find_if(classes.begin(), classes.end(),
                         [&](const TComponentClass& c) { return c.Name == Object.ClassName; });
        if (type == classes.end())
            Fail(Object.Line, "unknown class " + Object.ClassName);
        if (Object.Name == form.Name || form.FindComponent(Object.Name))
            Fail(Object.Line, "a second component named " + Object.Name);
        if (!Object.Children.empty())
            Fail(Object.Children.front().Line,
                 "a " + Object.ClassName + " cannot hold other controls");

        TComponent* component = type->Create(&form);
        component->Name = Object.Name;
        component->SetParentComponent(&form);
        AssignProperties(*component, Object);
        component->Loaded();

        if (const TPublishedClass::TField* field = published.FindField(Object.Name))
            if (!field->Assign(form, component))
                Fail(Object.Line, Object.Name + " is a " + Object.ClassName + ", but " +
                                      published.ClassName + "::" + field->Name + " is a " +
                                      std::string(field->ClassName));
    }

    void AssignProperties(TComponent& Component, const TDescriptionObject& Object) {
        for (const TDescriptionProperty& property : Object.Properties) {
            const TPropertyInfo* info = Component.FindProperty(property.Name);
            if (!info)
                Fail(property.Line, "a " + Object.ClassName + " has no property " + property.Name);
            try {
                info->Assign(Component, property.Value, {form, published});
            } catch (const EPropertyValueError& error) {
                Fail(property.Line, property.Name + ": " + error.what());
            }
        }
    }
};

} // namespace

void LoadDescription(TComponent& Form, const TPublishedClass& Published,
                     std::span<const TComponentClass> Classes, const TDescriptionObject& Root,
                     std::string_view Source) {
    TLoader(Form, Published, Classes, Source).Load(Root);
}

} // namespace vcl
