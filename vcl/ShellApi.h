#pragma once

namespace vcl {

// A native window handle, as the backend knows it.
using HWND = struct TNativeWindow*;

constexpr int SW_SHOWNORMAL = 1;

// Asks the desktop to carry out Operation ("open", or null for it) on File: a web address goes
// to the default browser. Owner is the window the desktop may attach its own messages to.
// Returns at once, true when the desktop took the request; false for any other operation.
bool ShellExecuteA(HWND Owner, const char* Operation, const char* File, const char* Parameters,
                   const char* Directory, int ShowCommand);

} // namespace vcl
