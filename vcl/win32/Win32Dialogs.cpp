// Message boxes on Windows.

#include "WidgetSet.h"

#include <string>
#include <windows.h>

namespace vcl::widgetset {

namespace {

// Owned by the active window, the box keeps the user from it until dismissed.
void ShowBox(std::string_view Caption, std::string_view Text, UINT Icon) {
    MessageBoxA(GetActiveWindow(), std::string(Text).c_str(), std::string(Caption).c_str(),
                MB_OK | Icon);
}

} // namespace

void ShowMessageBox(std::string_view Caption, std::string_view Text) {
    ShowBox(Caption, Text, 0);
}

void ShowErrorBox(std::string_view Caption, std::string_view Text) {
    ShowBox(Caption, Text, MB_ICONERROR);
}

} // namespace vcl::widgetset
