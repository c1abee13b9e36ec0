#include "DescriptionLoader.h"

#include "DescriptionReader.h"
#include "TComponent.h"
#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

namespace {

class TLoader : public TDescriptionReading {
public:
    TLoader(TComponent& AForm, const TPublishedClass& APublished,
            std::span<const TComponentClass> AClasses, std::string_view ASource)
        : form(AForm), published(APublished), classes(AClasses), source(ASource) {}

    void BeginObject(const TDescriptionObject& Object, const TClassInfo&) override {
        if (&Object == root) {
            if (Object.ClassName != form.ClassName())
                FailReading(source, Object.Line,
                            "the description is of a " + Object.ClassName + ", but the form is a " +
                                std::string(form.ClassName()));
            form.Name = Object.Name;
            component = &form;
            return;
        }
        const auto type =
            std::find_if(classes.begin(), classes.end(),
                         [&](const TComponentClass& c) { return c.Name == Object.ClassName; });
        if (type == classes.end())
            FailReading(source, Object.Line, "unknown class " + Object.ClassName);
        component = type->Create(&form);
        component->Name = Object.Name;
        component->SetParentComponent(&form);
    }

    void Property(const TDescriptionProperty& Property, const TPropertyInfo& Info) override {
        Info.Assign(*component, Property.Value, {form, published});
    }

    void EndObject(const TDescriptionObject& Object) override {
        if (&Object == root) {
            for (const TPublishedClass::TField& field : published.Fields())
                if (!form.FindComponent(field.Name))
                    FailReading(source, Object.Line,
                                published.ClassName + "::" + std::string(field.Name) + " needs a " +
                                    std::string(field.ClassName) + " named " +
                                    std::string(field.Name) + ", and the description has none");
            return;
        }
        component->Loaded();
        if (const TPublishedClass::TField* field = published.FindField(Object.Name))
            if (!field->Assign(form, component))
                FailReading(source, Object.Line,
                            Object.Name + " is a " + Object.ClassName + ", but " +
                                published.ClassName + "::" + std::string(field->Name) + " is a " +
                                std::string(field->ClassName));
    }

    void Load(const TDescriptionObject& Root) {
        root = &Root;
        ReadDescription(Root, source, *this);
    }

private:
    TComponent& form;
    const TPublishedClass& published;
    std::span<const TComponentClass> classes;
    std::string_view source;
    const TDescriptionObject* root = nullptr;
    TComponent* component = nullptr;
};

} // namespace

void LoadDescription(TComponent& Form, const TPublishedClass& Published,
                     std::span<const TComponentClass> Classes, const TDescriptionObject& Root,
                     std::string_view Source) {
    TLoader(Form, Published, Classes, Source).Load(Root);
}

} // namespace vcl
