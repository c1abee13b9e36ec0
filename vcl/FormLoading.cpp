// The form's loading, apart from the rest of the form: it reads the description through the
// face's tables of classes, which know the form's own members.

#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "Exceptions.h"
#include "FormLayout.h"
#include "TForm.h"
#include "WidgetSet.h"

#include <cctype>

namespace vcl {

namespace {

// The handles the backend gave, kept by the form and its controls.
void TakeHandles(const TNativeForm& Native) {
    Native.Window.Control->Handle = Native.Window.Handle;
    for (const TNativeControl& control : Native.Controls)
        control.Control->Handle = control.Handle;
}

std::string ResourceNameOf(std::string_view ClassName) {
    std::string name(ClassName);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

void TForm::Load() {
    const std::string resource = ResourceNameOf(ClassName());
    const std::optional<std::string> text = widgetset::LoadResourceText(resource);
    if (!text)
        throw EReadError("the program holds no window description " + resource);
    LoadFromText(*text, resource);
}

void TForm::LoadFromText(std::string_view Text, std::string_view Source) {
    // Whatever fails, making the native window included, leaves no component behind.
    try {
        LoadDescription(*this, Published(), ControlClasses(), ParseDescription(Text, Source),
                        Source);
        design = std::make_unique<TFormDesign>(*this, *this);
        LayOut(widgetset::DisplayPixelsPerInch());
        ChooseSystemColors();
        TNativeForm native = NativeForm();
        try {
            widgetset::CreateFormHandle(native);
        } catch (...) {
            TakeHandles(native);
            throw;
        }
        TakeHandles(native);
    } catch (...) {
        design.reset();
        DestroyComponents();
        throw;
    }
}

} // namespace vcl
