// The desktop's opener on Qt. Kept alone in its file so that a test can stand in for it.

#include "QtConvert.h"
#include "ShellApi.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstring>

namespace vcl {

// The address goes to the desktop's URL handler, never through a shell. Only "open" is
// known; Parameters, Directory and ShowCommand concern programs started this way, and the
// desktop's handler starts none of ours.
bool ShellExecuteA(HWND, const char* Operation, const char* File, const char*, const char*, int) {
    if (!File || (Operation && std::strcmp(Operation, "open") != 0))
        return false;
    const QUrl address(qt::FromText(File), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

} // namespace vcl
