// The display's density, its system colours and text metrics on Windows, through GDI.

#include "WidgetSet.h"
#include "Win32Convert.h"

namespace vcl::widgetset {

namespace {

TEXTMETRICA MetricsOf(const TFont& Font) {
    TEXTMETRICA metrics{};
    const HDC screen = GetDC(nullptr);
    const HFONT font = win32::CreateFontFor(Font);
    const HGDIOBJ previous = SelectObject(screen, font);
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return metrics;
}

} // namespace

// The program is system DPI aware (its manifest), so this is the desktop's own density.
int DisplayPixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density;
}

TColor DesktopColor(TColor SystemColor) {
    return static_cast<TColor>(GetSysColor(SystemColor & 0xFF));
}

int TextHeight(const TFont& Font) {
    return static_cast<int>(MetricsOf(Font).tmHeight);
}

// GDI draws a line's descenders down to the last row of the font's cell.
int TextLineHeight(const TFont& Font) {
    return TextHeight(Font);
}

} // namespace vcl::widgetset
