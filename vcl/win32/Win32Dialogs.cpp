// Message boxes on Windows.

#include "WidgetSet.h"
#include "Win32Convert.h"

#include <string>
#include <windows.h>

namespace vcl::widgetset {

namespace {

// Owned by the form's window, the box stays above it and keeps the user from it until
// dismissed.
void ShowBox(HWND Owner, std::string_view Caption, std::string_view Text, UINT Icon) {
    MessageBoxA(win32::WindowOf(Owner), std::string(Text).c_str(), std::string(Caption).c_str(),
                MB_OK | Icon);
}

} // namespace

void ShowMessageBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, 0);
}

void ShowErrorBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, Caption, Text, MB_ICONERROR);
}

} // namespace vcl::widgetset
