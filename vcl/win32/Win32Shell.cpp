// The desktop's opener on Windows: the shell's own ShellExecuteA. Kept alone in its file so
// that a test can stand in for it.

#include "ShellApi.h"

#include <windows.h>
// Needs windows.h before it.
#include <shellapi.h>

namespace vcl {

bool ShellExecuteA(HWND Owner, const char* Operation, const char* File, const char* Parameters,
                   const char* Directory, int ShowCommand) {
    const HINSTANCE result = ::ShellExecuteA(reinterpret_cast<::HWND>(Owner), Operation, File,
                                             Parameters, Directory, ShowCommand);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace vcl
