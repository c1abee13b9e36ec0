// The desktop's opener in a web page: a new tab. Kept alone in its file so that a test can
// stand in for it.

#include "ShellApi.h"

#include <cstring>
#include <emscripten.h>

namespace vcl {

namespace {

EM_JS(void, OpenInNewTab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

} // namespace

// Only "open" is known. The browser tells nothing of a tab opened without an opener, nor of
// a blocked pop-up: the request counts as taken.
bool ShellExecuteA(HWND, const char* Operation, const char* File, const char*, const char*, int) {
    if (!File || (Operation && std::strcmp(Operation, "open") != 0))
        return false;
    OpenInNewTab(File);
    return true;
}

} // namespace vcl
