#pragma once

#include "Scaling.h"

namespace vcl {

class TControl;

// Gives each auto-sized control of the form the height that a line of its text takes to
// draw, as HeightOf tells for its font.
void AdjustAutoSizes(TControl& Form, const TTextHeightOf& HeightOf);

// Docks the bottom-aligned controls to the form's bottom edge across its client width,
// the first one lowest; the other controls keep their place.
void AlignControls(TControl& Form, const TFormMetrics& Metrics);

} // namespace vcl
