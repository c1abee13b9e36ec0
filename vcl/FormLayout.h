#pragma once

#include "core/Scaling.h"

namespace vcl {

class TControl;

// Scales a form to the display as it loads (ScaleFormMetrics): its font, its client size,
// and its controls' positions, sizes and own fonts; controls that follow the form's font
// take the scaled one.
void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               const TTextHeightOf& TextHeightOf);

// Gives each auto-sized control of the form the height that a line of its text takes to
// draw, as HeightOf tells for its font.
void AdjustAutoSizes(TControl& Form, const TTextHeightOf& HeightOf);

// Docks the bottom-aligned controls to the form's bottom edge across its client width,
// the first one lowest; the other controls keep their place.
void AlignControls(TControl& Form, const TFormMetrics& Metrics);

} // namespace vcl
