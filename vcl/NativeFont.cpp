/*
 * Turns a described font height, negative, positive or zero, into a character height of at least
 * one pixel.
 */
#include "NativeFont.h"

#include "WidgetSet.h"

#include <algorithm>

namespace vcl {

TNativeFont NativeFontOf(const TFont& Font) {
    TNativeFont font{Font.Name, std::max(1, Font.Height < 0 ? -Font.Height : Font.Height),
                     Font.Color, Font.Charset, Font.Style};
    // The first measurement uses Height itself as the character height: with Height 16 and a
    // measured cell of 20, 16 * 16 / 20 gives 12.
    if (Font.Height > 0)
        if (const int cell = widgetset::TextHeight(font); cell > 0)
            font.PixelHeight = std::max(1, Font.Height * Font.Height / cell);
    return font;
}

} // namespace vcl
