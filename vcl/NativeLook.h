#pragma once

// What a backend makes a native control from: everything the form decides about how the
// control looks and acts, as plain values, so that no backend decides any of it again.

#include "Graphics.h"

#include <cstdint>
#include <string>

namespace vcl {

enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// A font as drawn: its characters' height in device pixels, the internal leading left out
// (a positive height in a description, which counts it, already turned into this), and its
// colour as a plain colour.
struct TNativeFont {
    std::string Name;
    int PixelHeight = 1;
    TColor Color = 0;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontStyles Style;
    bool operator==(const TNativeFont&) const = default;
};

struct TNativeLook {
    // Plain colours, the system colours resolved as the control's form shows them.
    TColor Background = 0;
    // False where the control follows its parent's colour (ParentColor): the parent's
    // background shows through it.
    bool FillsBackground = true;
    TNativeFont Font;
    TCursor Cursor = crDefault;
    // Whether the keyboard can reach it with Tab, after the platform's convention for links.
    bool TabStop = true;
    // What a screen reader announces: the control's own name for it, else its caption.
    std::string AccessibleName;
    // Not empty: the control is a link to this web address.
    std::string LinkAddress;
    TAlignment Alignment = taLeftJustify;
};

} // namespace vcl
