// The application and its resources in a web page.

#include "WebResources.h"
#include "WidgetSet.h"

#include <cstdlib>
#include <emscripten.h>

namespace vcl::widgetset {

namespace {

EM_JS(char*, ScriptFile, (), {
    const file = Module["scriptFile"] || "";
    const size = lengthBytesUTF8(file) + 1;
    const copy = _malloc(size);
    stringToUTF8(file, copy, size);
    return copy;
});

} // namespace

void InitializeApplication() {}

void FinalizeApplication() {}

// The script's address: its file name gives the program's title.
std::string ExecutableFile() {
    char* file = ScriptFile();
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
