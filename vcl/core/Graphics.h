#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vcl {

// A colour as stored: red + 256 * green + 65536 * blue, or a system colour
// (the high byte set, the low byte naming the desktop's colour).
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;

constexpr bool IsSystemColor(TColor Color) {
    return (Color & clSystemColor) == clSystemColor;
}
constexpr int RedOf(TColor Color) {
    return Color & 0xFF;
}
constexpr int GreenOf(TColor Color) {
    return (Color >> 8) & 0xFF;
}
constexpr int BlueOf(TColor Color) {
    return (Color >> 16) & 0xFF;
}
constexpr TColor RgbColor(int Red, int Green, int Blue) {
    return Red | Green << 8 | Blue << 16;
}

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using enum TFontStyle;

// A set of font styles, as `[fsBold, fsUnderline]` in a description.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> Styles) {
        for (TFontStyle Style : Styles)
            *this = With(Style);
    }
    constexpr TFontStyles With(TFontStyle Style) const {
        TFontStyles styles;
        styles.bits = static_cast<std::uint8_t>(bits | static_cast<std::uint8_t>(Style));
        return styles;
    }
    constexpr bool Contains(TFontStyle Style) const {
        return (bits & static_cast<std::uint8_t>(Style)) != 0;
    }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    std::uint8_t bits = 0;
};

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// A font as a description gives it. A negative Height is the height of the characters
// without internal leading, a positive one includes it; both are in pixels.
struct TFont {
    std::string Name = "Tahoma";
    int Height = -11;
    TColor Color = clWindowText;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontStyles Style;

    bool operator==(const TFont&) const = default;
};

// A width and a height in pixels.
struct TExtent {
    int Width = 0;
    int Height = 0;
};

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;

} // namespace vcl
