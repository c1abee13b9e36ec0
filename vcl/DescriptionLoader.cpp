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
        if (&Object == root)
            return;
        component->Loaded();
        published.Assign(Object.Name, form, *component);
    }

    void Load(const TDescriptionObject& Root) {
        root = &Root;
        ReadDescription(Root, source, published.Table, *this);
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
