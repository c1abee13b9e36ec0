// The desktop's opener on Windows: the shell's own ShellExecuteA.

#include "WidgetSet.h"

#include <windows.h>
// Needs windows.h before it.
#include <shellapi.h>

namespace vcl::widgetset {

bool OpenDocument(HWND Owner, const char* File, const char* Parameters, const char* Directory,
                  int ShowCommand) {
    const HINSTANCE result = ::ShellExecuteA(reinterpret_cast<::HWND>(Owner), "open", File,
                                             Parameters, Directory, ShowCommand);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace vcl::widgetset
