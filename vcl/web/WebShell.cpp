// The desktop's opener in a web page: a new tab.

#include "WidgetSet.h"

#include <emscripten.h>

namespace vcl::widgetset {

namespace {

EM_JS(void, OpenInNewTab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

} // namespace

// The browser tells nothing of a tab opened without an opener, nor of a blocked pop-up: the
// request counts as taken.
bool OpenDocument(HWND, const char* File, const char*, const char*, int) {
    OpenInNewTab(File);
    return true;
}

} // namespace vcl::widgetset
