#include "SystemColors.h"

#include <algorithm>

namespace vcl {

namespace {

// Value to the power 2.4, the sRGB curve's, for Value in (0, 1]: Value squared times its
// fifth root, which Newton's method reaches from above in a few steps. Not std::pow, whose
// code and tables are larger than the rest of the colour rules together.
double PowerTwoPointFour(double Value) {
    const double square = Value * Value;
    double root = 1;
    for (int step = 0; step < 20; ++step)
        root -= (root - square / (root * root * root * root)) / 5;
    return square * root;
}

double Linear(int Channel) {
    const double value = Channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : PowerTwoPointFour((value + 0.055) / 1.055);
}

double RelativeLuminance(TColor Color) {
    return 0.2126 * Linear(RedOf(Color)) + 0.7152 * Linear(GreenOf(Color)) +
           0.0722 * Linear(BlueOf(Color));
}

} // namespace

double ContrastRatio(TColor A, TColor B) {
    const double a = RelativeLuminance(A);
    const double b = RelativeLuminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor ClassicSystemColor(TColor SystemColor) {
    switch (SystemColor) {
    case clWindow:
    case clBtnHighlight:
    case clHighlightText:
        return clWhite;
    case clHighlight:
        // A shade darker than the platform's own blue (0, 120, 215), which falls just short
        // of a readable contrast under white text.
        return RgbColor(0, 102, 204);
    case clBtnShadow:
        return RgbColor(160, 160, 160);
    case clGrayText:
        return RgbColor(109, 109, 109);
    case cl3DDkShadow:
        return RgbColor(105, 105, 105);
    case cl3DLight:
        return RgbColor(227, 227, 227);
    case clBtnFace:
        return RgbColor(240, 240, 240);
    default: // clWindowText, clBtnText
        return clBlack;
    }
}

bool DesktopColorsClashWith(std::span<const TTextColors> Pairs,
                            const std::function<TColor(TColor)>& Desktop) {
    const auto shown = [&](TColor Color) { return IsSystemColor(Color) ? Desktop(Color) : Color; };
    for (const TTextColors& pair : Pairs)
        if (IsSystemColor(pair.Text) != IsSystemColor(pair.Background) &&
            ContrastRatio(shown(pair.Text), shown(pair.Background)) < MinimumTextContrast)
            return true;
    return false;
}

} // namespace vcl
