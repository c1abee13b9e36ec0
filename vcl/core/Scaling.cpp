/*
 * Fits a form's stored sizes to the display in whole pixels, with one rounding rule behind every
 * scaled value, and stacks docked controls upwards.
 */
#include "Scaling.h"

#include <cstdint>

namespace vcl {

int ScaleValue(int Value, int Multiplier, int Divisor) {
    const std::int64_t product = static_cast<std::int64_t>(Value) * Multiplier;
    // Division truncates towards zero, so rounding works on magnitudes and the sign returns last:
    // -11 * 120 / 96 gives (1320 + 48) / 96 = 14, hence -14.
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = Divisor < 0 ? -static_cast<std::int64_t>(Divisor) : Divisor;
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>((product < 0) != (Divisor < 0) ? -rounded : rounded);
}

TScaleRatio ScaleFormMetrics(TFormMetrics& Metrics, TFont& FormFont, int DisplayPixelsPerInch,
                             TTextHeightOf TextHeightOf) {
    if (DisplayPixelsPerInch > 0 && DisplayPixelsPerInch != Metrics.PixelsPerInch) {
        FormFont.Height = ScaleValue(FormFont.Height, DisplayPixelsPerInch, Metrics.PixelsPerInch);
        Metrics.PixelsPerInch = DisplayPixelsPerInch;
    }
    const int height = TextHeightOf(FormFont);
    // The font may already be rescaled here; only the client size stays.
    if (height <= 0 || height == Metrics.TextHeight)
        return {};
    // Taken before TextHeight is overwritten below.
    const TScaleRatio ratio{height, Metrics.TextHeight};
    Metrics.ClientWidth = ratio(Metrics.ClientWidth);
    Metrics.ClientHeight = ratio(Metrics.ClientHeight);
    Metrics.TextHeight = height;
    return ratio;
}

int DockBottom(TBounds& Bounds, int ClientWidth, int Bottom) {
    Bounds.Left = 0;
    Bounds.Width = ClientWidth;
    // With Bottom 200 and Height 19, Top becomes 181, the next control's Bottom.
    Bounds.Top = Bottom - Bounds.Height;
    return Bounds.Top;
}

} // namespace vcl
