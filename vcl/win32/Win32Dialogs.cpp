// Message boxes on Windows.

#include "TForm.h"
#include "WidgetSet.h"
#include "Win32Convert.h"

#include <string>
#include <windows.h>

namespace vcl::widgetset {

namespace {

// Owned by the form's window, the box stays above it and keeps the user from it until
// dismissed.
void ShowBox(const TForm* Owner, std::string_view Caption, std::string_view Text, UINT Icon) {
    MessageBoxA(Owner ? win32::WindowOf(*Owner) : nullptr, std::string(Text).c_str(),
                std::string(Caption).c_str(), MB_OK | Icon);
}

} // namespace

void ShowMessageBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, 0);
}

void ShowErrorBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, MB_ICONERROR);
}

} // namespace vcl::widgetset
