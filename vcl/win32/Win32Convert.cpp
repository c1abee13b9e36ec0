#include "Win32Convert.h"

namespace vcl::win32 {

// Stored as red + 256 * green + 65536 * blue: GDI's own layout.
COLORREF ToColorRef(TColor Color) {
    return static_cast<COLORREF>(Color & 0xFFFFFF);
}

// A negative height asks for characters of that height, the internal leading left out.
HFONT CreateFontFor(const TNativeFont& Font) {
    return CreateFontA(
        -Font.PixelHeight, 0, 0, 0, Font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
        Font.Style.Contains(fsItalic), Font.Style.Contains(fsUnderline),
        Font.Style.Contains(fsStrikeOut), Font.Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Font.Name.c_str());
}

} // namespace vcl::win32
