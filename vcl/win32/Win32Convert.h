#pragma once

// Conversions between the library's values and the Win32 API's, for the Windows backend.
// Windows' own HWND is ::HWND here; the library's is vcl::HWND.

#include "NativeLook.h"

#include <windows.h>

namespace vcl::win32 {

inline ::HWND WindowOf(vcl::HWND Handle) {
    return reinterpret_cast<::HWND>(Handle);
}
inline vcl::HWND HandleOf(::HWND Window) {
    return reinterpret_cast<vcl::HWND>(Window);
}

// A plain colour as GDI takes it; a control's system colours are resolved first (its look
// has them so).
COLORREF ToColorRef(TColor Color);

// The room a multi-line edit leaves beside its text on each side, in device pixels: what
// Windows leaves for such a font.
constexpr int EditTextMargin = 2;

// A GDI font for Font, in device pixels; the caller deletes it.
HFONT CreateFontFor(const TNativeFont& Font);

} // namespace vcl::win32
