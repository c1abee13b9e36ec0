// Message boxes in a web page: a modal <dialog> that the program waits on until it is
// dismissed, as on the desktop (the engine suspends the program meanwhile by JavaScript
// Promise Integration, or, where the browser has none, Asyncify's build does).

#include "WebPage.h"
#include "WebText.h"
#include "WidgetSet.h"

namespace vcl::widgetset {

// The page is the one window: a modal dialog already stands above everything on it.
void ShowMessageBox(HWND, std::string_view Caption, std::string_view Text) {
    vcl_show_dialog(web::ToUtf8(Caption).c_str(), web::ToUtf8(Text).c_str(), 0);
}

void ShowErrorBox(HWND, std::string_view Caption, std::string_view Text) {
    vcl_show_dialog(web::ToUtf8(Caption).c_str(), web::ToUtf8(Text).c_str(), 1);
}

} // namespace vcl::widgetset
