#pragma once

#include "core/Scaling.h"

#include <string_view>
#include <vector>

namespace vcl {

class TControl;

// A form's layout as its description gives it, before any scaling: the form can be scaled
// from it again, to another density, with no rounding of an earlier scaling carried over.
class TFormDesign {
public:
    TFormDesign() = default;
    TFormDesign(const TControl& Form, const TFormMetrics& Metrics);
    // Puts the form's metrics and font, and its controls' bounds and fonts, back as recorded.
    void Restore(TControl& Form, TFormMetrics& Metrics) const;

private:
    struct TControlDesign {
        TControl* Control;
        TBounds Bounds;
        TFont Font;
    };
    TFormMetrics metrics;
    TFont font;
    std::vector<TControlDesign> controls;
};

// Scales a form to the display as it loads (ScaleFormMetrics): its font, its client size,
// and its controls' positions, sizes and own fonts; controls that follow the form's font
// take the scaled one.
void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               TTextHeightOf TextHeightOf);

// Gives each auto-sized control of the form the height that a line of its text takes to
// draw, as HeightOf tells for its font.
void AdjustAutoSizes(TControl& Form, TTextHeightOf HeightOf);

// What fitting a memo's lines to it takes of the display, in device pixels: the width of a
// line of text in a font, the height of a line in a font, and the room an edit box at a
// control's bounds leaves for its text.
struct TTextMeasures {
    int (*WidthOf)(const TFont& Font, std::string_view Text);
    TTextHeightOf LineHeightOf;
    TExtent (*RoomOf)(const TControl& Edit);
};

// Makes the font of each memo whose lines would not fit it, each line unwrapped and all of
// them in view, smaller a pixel at a time until they do. With a font of other metrics in
// place of the one the layout was made with, the panels keep their places and sizes and
// every line stays in view; where the lines fit, nothing changes.
void FitMemoFonts(TControl& Form, const TTextMeasures& Measures);

// Docks the bottom-aligned controls to the form's bottom edge across its client width,
// the first one lowest; the other controls keep their place.
void AlignControls(TControl& Form, const TFormMetrics& Metrics);

} // namespace vcl
