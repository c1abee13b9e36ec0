// The display's density, the system colours and text metrics in a web page, in device pixels.

#include "SystemColors.h"
#include "WebMemo.h"
#include "WebPage.h"
#include "WebText.h"
#include "WidgetSet.h"

#include <cmath>
#include <utility>

namespace vcl::widgetset {

namespace {

constexpr std::pair<TColor, const char*> CssSystemColors[] = {
    {clWindow, "Canvas"},       {clWindowText, "CanvasText"},
    {clHighlight, "Highlight"}, {clHighlightText, "HighlightText"},
    {clBtnFace, "ButtonFace"},  {clGrayText, "GrayText"},
    {clBtnText, "ButtonText"},
};

} // namespace

// Each engine gives CSS's system colours its own values (ButtonFace is grey in one, blue-grey
// in another): the page draws with the form's own table, the same in every browser, unless
// the reader has forced colours of their own.
TColor DesktopColor(TColor SystemColor) {
    if (vcl_forced_colors())
        for (const auto& [color, keyword] : CssSystemColors)
            if (color == SystemColor)
                return vcl_css_color(keyword);
    return ClassicSystemColor(SystemColor);
}

int DisplayPixelsPerInch() {
    return vcl_pixels_per_inch();
}

// The height of "0": the font's box, its ascent and descent each rounded to whole pixels as
// the desktop's toolkits round them.
int TextHeight(const TNativeFont& Font) {
    double ascent = 0;
    double descent = 0;
    vcl_font_box(web::ToUtf8(Font.Name).c_str(), Font.Style.Contains(fsBold),
                 Font.Style.Contains(fsItalic), &ascent, &descent);
    return static_cast<int>(std::lround(ascent * Font.PixelHeight) +
                            std::lround(descent * Font.PixelHeight));
}

// A line's descenders and underline may reach the last row of the font's box.
int TextLineHeight(const TNativeFont& Font) {
    return TextHeight(Font);
}

int TextWidth(const TNativeFont& Font, std::string_view Text) {
    return static_cast<int>(std::ceil(vcl_text_width(
        web::ToUtf8(Font.Name).c_str(), Font.PixelHeight, Font.Style.Contains(fsBold),
        Font.Style.Contains(fsItalic), web::ToUtf8(Text).c_str())));
}

TExtent EditTextRoom(const TBounds& Edit) {
    const double inset = 2 * (web::MemoBorder + web::MemoPadding) * vcl_device_pixel_ratio();
    return {static_cast<int>(std::floor(Edit.Width - inset)),
            static_cast<int>(std::floor(Edit.Height - inset))};
}

} // namespace vcl::widgetset
