#pragma once

#include "FormMetrics.h"
#include "Graphics.h"

namespace vcl {

// The height of the text "0" in a font at the display's density, in pixels. A plain function,
// as the display's measures are: a std::function's copying and dispatch would be code for
// nothing.
using TTextHeightOf = int (*)(const TFont& Font);

// Value * Multiplier / Divisor rounded to the nearest whole number, halves away from zero, as
// Windows' MulDiv does; the product is taken in 64 bits. Divisor is not 0.
int ScaleValue(int Value, int Multiplier, int Divisor);

// What a form's controls are scaled by: Multiplier over Divisor.
struct TScaleRatio {
    int Multiplier = 1;
    int Divisor = 1;

    bool Scales() const { return Multiplier != Divisor; }
    int operator()(int Value) const { return ScaleValue(Value, Multiplier, Divisor); }
};

// Scales a form laid out at Metrics.PixelsPerInch with a "0" of Metrics.TextHeight to the
// display: first its font (FormFont) by DisplayPixelsPerInch over PixelsPerInch, then its
// client size by the height of "0" in that font over TextHeight. Returns that ratio, which
// the controls' positions, sizes and own fonts take too.
TScaleRatio ScaleFormMetrics(TFormMetrics& Metrics, TFont& FormFont, int DisplayPixelsPerInch,
                             TTextHeightOf TextHeightOf);

// A control's place in its form's client area.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Docks Bounds to the bottom of what is left of a client area of ClientWidth above Bottom,
// across the width; returns the new bottom of what is left.
int DockBottom(TBounds& Bounds, int ClientWidth, int Bottom);

} // namespace vcl
