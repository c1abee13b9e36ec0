// The application and its resources in a web page.

#include "WebPage.h"
#include "WebResources.h"
#include "WidgetSet.h"

#include <cstdlib>
#include <emscripten.h>

namespace vcl::widgetset {

void InitializeApplication() {}

void FinalizeApplication() {}

// The script's address: its file name gives the program's title.
std::string ExecutableFile() {
    char* file = vcl_script_file();
    std::string path(file);
    free(file);
    return path;
}

// Resources are bytes built into the module: it has no file system to keep them in.
std::optional<std::string> LoadResourceText(std::string_view Name) {
    for (const web::TResource* resource = web::Resources; resource->Name; ++resource)
        if (Name == resource->Name)
            return std::string(reinterpret_cast<const char*>(resource->Data), resource->Size);
    return std::nullopt;
}

// The page's own event loop dispatches from now on; the program's entry returns to it, and
// the page, with its form, lives on.
void RunMessageLoop() {
    emscripten_exit_with_live_runtime();
}

// The page's loop is the browser's, and runs on; a closed form is hidden from it.
void QuitMessageLoop() {}

} // namespace vcl::widgetset
