#include "Scaling.h"

#include <cstdint>

namespace vcl {

int ScaleValue(int Value, int Multiplier, int Divisor) {
    return static_cast<int>(static_cast<std::int64_t>(Value) * Multiplier / Divisor);
}

TScaleRatio ScaleFormMetrics(TFormMetrics& Metrics, TFont& FormFont, int DisplayPixelsPerInch,
                             const TTextHeightOf& TextHeightOf) {
    if (DisplayPixelsPerInch > 0 && DisplayPixelsPerInch != Metrics.PixelsPerInch) {
        FormFont.Height = ScaleValue(FormFont.Height, DisplayPixelsPerInch, Metrics.PixelsPerInch);
        Metrics.PixelsPerInch = DisplayPixelsPerInch;
    }
    const int height = TextHeightOf(FormFont);
    if (height <= 0 || height == Metrics.TextHeight)
        return {};
    const TScaleRatio ratio{height, Metrics.TextHeight};
    Metrics.ClientWidth = ratio(Metrics.ClientWidth);
    Metrics.ClientHeight = ratio(Metrics.ClientHeight);
    Metrics.TextHeight = height;
    return ratio;
}

int DockBottom(TBounds& Bounds, int ClientWidth, int Bottom) {
    Bounds.Left = 0;
    Bounds.Width = ClientWidth;
    Bounds.Top = Bottom - Bounds.Height;
    return Bounds.Top;
}

} // namespace vcl
