// The display's density and text metrics in a web page, in device pixels.

#include "WebText.h"
#include "WidgetSet.h"

#include <cmath>
#include <emscripten.h>

namespace vcl::widgetset {

namespace {

EM_JS(double, DevicePixelRatio, (), { return window.devicePixelRatio || 1; });

// The height of "0" in a canvas font of that many device pixels: its font box.
EM_JS(int, MeasureZero, (const char* family, int pixels, int bold, int italic), {
    const canvas = Module["vclCanvas"] || (Module["vclCanvas"] = document.createElement("canvas"));
    const context = canvas.getContext("2d");
    context.font = (italic ? "italic " : "") + (bold ? "bold " : "") + pixels + "px " +
                   Module["vclFontFamily"](UTF8ToString(family));
    const metrics = context.measureText("0");
    return Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
});

} // namespace

int DisplayPixelsPerInch() {
    return static_cast<int>(std::lround(96 * DevicePixelRatio()));
}

int TextHeight(const TFont& Font) {
    return MeasureZero(web::ToUtf8(Font.Name).c_str(), Font.Height < 0 ? -Font.Height : Font.Height,
                       Font.Style.Contains(fsBold), Font.Style.Contains(fsItalic));
}

// A line's descenders and underline may reach the last row of the font's box; one row is
// kept free below them.
int StaticTextHeight(const TFont& Font) {
    return TextHeight(Font) + 1;
}

} // namespace vcl::widgetset
