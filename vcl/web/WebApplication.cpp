// The application and its resources in a web page.

#include "WidgetSet.h"

#include <cstdlib>
#include <emscripten.h>
#include <fstream>
#include <sstream>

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

// Resources are files in the module's own file system.
std::optional<std::string> LoadResourceText(std::string_view Name) {
    std::ifstream file("/" + std::string(Name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The page's own event loop dispatches from now on; the program's entry returns to it, and
// the page, with its form, lives on.
void RunMessageLoop() {
    emscripten_exit_with_live_runtime();
}

} // namespace vcl::widgetset
