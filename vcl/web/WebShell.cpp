// The desktop's opener in a web page: a new tab.

#include "WebPage.h"
#include "WidgetSet.h"

namespace vcl::widgetset {

// The browser tells nothing of a tab opened without an opener, nor of a blocked pop-up: the
// request counts as taken.
bool OpenDocument(HWND, const char* File, const char*, const char*, int) {
    vcl_open_tab(File);
    return true;
}

} // namespace vcl::widgetset
