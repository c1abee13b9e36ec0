// The display's density, the system colours and text metrics in a web page, in device pixels.

#include "TControl.h"
#include "WebText.h"
#include "WidgetSet.h"
#include "core/SystemColors.h"

#include <cmath>
#include <emscripten.h>
#include <utility>

namespace vcl::widgetset {

namespace {

EM_JS(double, DevicePixelRatio, (), { return window.devicePixelRatio || 1; });

// The height of "0" in a font of that many device pixels: its font box, ascent and descent
// each rounded to whole pixels as the desktop's toolkits round them. Engines round a canvas's
// font box their own ways (Firefox upwards); measured a thousand times larger, the rounding
// is theirs no more.
// clang-format off
EM_JS(int, MeasureZero, (const char* family, int pixels, int bold, int italic), {
    const canvas = Module["vclCanvas"] || (Module["vclCanvas"] = document.createElement("canvas"));
    const context = canvas.getContext("2d");
    const large = 1000;
    context.font = (italic ? "italic " : "") + (bold ? "bold " : "") + large + "px " +
                   Module["vclFontFamily"](UTF8ToString(family));
    const metrics = context.measureText("0");
    return Math.round(metrics.fontBoundingBoxAscent * pixels / large) +
           Math.round(metrics.fontBoundingBoxDescent * pixels / large);
});

// The width of a line of text in a font of that many device pixels.
EM_JS(double, MeasureWidth, (const char* family, int pixels, int bold, int italic, const char* text), {
    const canvas = Module["vclCanvas"] || (Module["vclCanvas"] = document.createElement("canvas"));
    const context = canvas.getContext("2d");
    context.font = (italic ? "italic " : "") + (bold ? "bold " : "") + pixels + "px " +
                   Module["vclFontFamily"](UTF8ToString(family));
    return context.measureText(UTF8ToString(text)).width;
});

// Whether the reader's forced colours are on: the page then takes the browser's system
// colours, which it draws with anyway.
EM_JS(int, ForcedColors, (), { return matchMedia("(forced-colors: active)").matches ? 1 : 0; });

// A CSS system colour as the browser resolves it, as red + 256 * green + 65536 * blue.
EM_JS(int, ResolveCssColor, (const char* keyword), {
    const probe = document.createElement("span");
    probe.style.color = UTF8ToString(keyword);
    document.body.append(probe);
    const [red, green, blue] = getComputedStyle(probe).color.match(/[0-9.]+/g).map(Number);
    probe.remove();
    return red | green << 8 | blue << 16;
});
// clang-format on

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
    if (ForcedColors())
        for (const auto& [color, keyword] : CssSystemColors)
            if (color == SystemColor)
                return ResolveCssColor(keyword);
    return ClassicSystemColor(SystemColor);
}

int DisplayPixelsPerInch() {
    return static_cast<int>(std::lround(96 * DevicePixelRatio()));
}

int TextHeight(const TNativeFont& Font) {
    return MeasureZero(web::ToUtf8(Font.Name).c_str(), Font.PixelHeight,
                       Font.Style.Contains(fsBold), Font.Style.Contains(fsItalic));
}

// A line's descenders and underline may reach the last row of the font's box.
int TextLineHeight(const TNativeFont& Font) {
    return TextHeight(Font);
}

int TextWidth(const TNativeFont& Font, std::string_view Text) {
    return static_cast<int>(std::ceil(
        MeasureWidth(web::ToUtf8(Font.Name).c_str(), Font.PixelHeight, Font.Style.Contains(fsBold),
                     Font.Style.Contains(fsItalic), web::ToUtf8(Text).c_str())));
}

// A memo's text area has a border of 1 and a padding of 2 CSS pixels on each side.
TExtent EditTextRoom(const TControl& Edit) {
    const double inset = 2 * 3 * DevicePixelRatio();
    return {static_cast<int>(std::floor(Edit.Width - inset)),
            static_cast<int>(std::floor(Edit.Height - inset))};
}

} // namespace vcl::widgetset
