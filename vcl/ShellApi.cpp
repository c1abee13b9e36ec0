#include "ShellApi.h"

#include "WidgetSet.h"

#include <cstring>

namespace vcl {

// Only "open", the default verb, is known; a file is opened, never run.
bool ShellExecuteA(HWND Owner, const char* Operation, const char* File, const char* Parameters,
                   const char* Directory, int ShowCommand) {
    if (!File || (Operation && std::strcmp(Operation, "open") != 0))
        return false;
    return widgetset::OpenDocument(Owner, File, Parameters, Directory, ShowCommand);
}

} // namespace vcl
