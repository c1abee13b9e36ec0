// The display's density, its system colours and text metrics on Windows, through GDI.

#include "WidgetSet.h"
#include "Win32Convert.h"

namespace vcl::widgetset {

namespace {

// Runs Measure on the screen's device context with Font selected into it.
template <class TMeasure> auto MeasureWith(const TNativeFont& Font, TMeasure Measure) {
    const HDC screen = GetDC(nullptr);
    const HFONT font = win32::CreateFontFor(Font);
    const HGDIOBJ previous = SelectObject(screen, font);
    const auto result = Measure(screen);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return result;
}

TEXTMETRICA MetricsOf(const TNativeFont& Font) {
    return MeasureWith(Font, [](HDC Context) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(Context, &metrics);
        return metrics;
    });
}

} // namespace

// The density the system gave at log-on, which the program starts at; a window that moves to
// a monitor of another is told (WM_DPICHANGED).
int DisplayPixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density;
}

TColor DesktopColor(TColor SystemColor) {
    return static_cast<TColor>(GetSysColor(SystemColor & 0xFF));
}

int TextHeight(const TNativeFont& Font) {
    return static_cast<int>(MetricsOf(Font).tmHeight);
}

// GDI draws a line's descenders down to the last row of the font's cell.
int TextLineHeight(const TNativeFont& Font) {
    return TextHeight(Font);
}

int TextWidth(const TNativeFont& Font, std::string_view Text) {
    return MeasureWith(Font, [Text](HDC Context) {
        SIZE size{};
        GetTextExtentPoint32A(Context, Text.data(), static_cast<int>(Text.size()), &size);
        return static_cast<int>(size.cx);
    });
}

// A memo's edit box has a sunken client edge, and its margins beside the text.
TExtent EditTextRoom(const TBounds& Edit) {
    return {Edit.Width - 2 * (GetSystemMetrics(SM_CXEDGE) + win32::EditTextMargin),
            Edit.Height - 2 * GetSystemMetrics(SM_CYEDGE)};
}

} // namespace vcl::widgetset
