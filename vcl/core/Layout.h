#pragma once

#include "Scaling.h"

namespace vcl {

class TForm;

// Gives each auto-sized static text the height that its font's text takes to draw.
void AdjustAutoSizes(TForm& Form, const TTextHeightOf& StaticTextHeightOf);

// Docks the bottom-aligned controls to the form's bottom edge across its client width,
// the first one lowest; the other controls keep their place.
void AlignControls(TForm& Form);

} // namespace vcl
