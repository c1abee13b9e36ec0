// The desktop's opener on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QDesktopServices>
#include <QUrl>

namespace vcl::widgetset {

// The address goes to the desktop's URL handler, never through a shell. Parameters,
// Directory and ShowCommand concern programs started this way, and the desktop's handler
// starts none of ours.
bool OpenDocument(HWND, const char* File, const char*, const char*, int) {
    const QUrl address(qt::FromText(File), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

} // namespace vcl::widgetset
