#pragma once

#include "FormMetrics.h"
#include "Graphics.h"

#include <functional>

namespace vcl {

class TControl;

// The height of the text "0" in a font at the display's density, in pixels.
using TTextHeightOf = std::function<int(const TFont& Font)>;

// value * Multiplier / Divisor in whole numbers, truncated as integer division does.
int ScaleValue(int Value, int Multiplier, int Divisor);

// Scales a form laid out at Metrics.PixelsPerInch with a "0" of Metrics.TextHeight to the
// display: first the form's font by DisplayPixelsPerInch over PixelsPerInch, then the
// controls' positions, sizes and own fonts and the form's client size by the height of "0"
// in that font over TextHeight. Controls that follow the form's font take the scaled one.
void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               const TTextHeightOf& TextHeightOf);

} // namespace vcl
