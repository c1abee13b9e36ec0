#include "Scaling.h"

#include "TControl.h"

#include <cstdint>

namespace vcl {

int ScaleValue(int Value, int Multiplier, int Divisor) {
    return static_cast<int>(static_cast<std::int64_t>(Value) * Multiplier / Divisor);
}

void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               const TTextHeightOf& TextHeightOf) {
    if (DisplayPixelsPerInch > 0 && DisplayPixelsPerInch != Metrics.PixelsPerInch) {
        Form.Font.Height =
            ScaleValue(Form.Font.Height, DisplayPixelsPerInch, Metrics.PixelsPerInch);
        Metrics.PixelsPerInch = DisplayPixelsPerInch;
    }
    const int multiplier = TextHeightOf(Form.Font);
    const int divisor = Metrics.TextHeight;
    const bool scaled = multiplier > 0 && multiplier != divisor;
    const auto scale = [&](int& value) { value = ScaleValue(value, multiplier, divisor); };

    for (TComponent* component : Form.Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control)
            continue;
        if (control->ParentFont)
            control->Font = Form.Font;
        if (!scaled)
            continue;
        scale(control->Left);
        scale(control->Top);
        scale(control->Width);
        scale(control->Height);
        if (!control->ParentFont)
            scale(control->Font.Height);
    }
    if (scaled) {
        scale(Metrics.ClientWidth);
        scale(Metrics.ClientHeight);
        Metrics.TextHeight = multiplier;
    }
}

} // namespace vcl
