#pragma once

#include "Graphics.h"

#include <functional>
#include <span>

namespace vcl {

// The contrast a text needs against its background to be read with ease (WCAG 2, level AA).
constexpr double MinimumTextContrast = 4.5;

// The contrast of two plain colours as WCAG 2 defines it: from 1 (the same) to 21.
double ContrastRatio(TColor A, TColor B);

// A system colour's value on a light desktop of the described platform, as classic programs
// have always been drawn with it.
TColor ClassicSystemColor(TColor SystemColor);

// A text's colour and the colour it is drawn on, as a form stores them.
struct TTextColors {
    TColor Text;
    TColor Background;
};

// Whether the desktop's system colours (Desktop gives each one's value) would put a system
// colour against a plain colour of the form, either way round, below MinimumTextContrast.
// Pairs of two system colours are the desktop's own to keep readable, and pairs of two plain
// ones the form's.
bool DesktopColorsClashWith(std::span<const TTextColors> Pairs,
                            const std::function<TColor(TColor)>& Desktop);

} // namespace vcl
