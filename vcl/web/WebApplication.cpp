// The application and its resources in a web page.

#include "WidgetSet.h"

#include <cstdio>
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

// Resources are files in the module's own file system. Read with plain stdio: iostreams
// would double the module.
std::optional<std::string> LoadResourceText(std::string_view Name) {
    std::FILE* file = std::fopen(("/" + std::string(Name)).c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

// The page's own event loop dispatches from now on; the program's entry returns to it, and
// the page, with its form, lives on.
void RunMessageLoop() {
    emscripten_exit_with_live_runtime();
}

} // namespace vcl::widgetset
