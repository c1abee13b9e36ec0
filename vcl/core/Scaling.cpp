#include "Scaling.h"

#include "TForm.h"

#include <cstdint>

namespace vcl {

int ScaleValue(int Value, int Multiplier, int Divisor) {
    return static_cast<int>(static_cast<std::int64_t>(Value) * Multiplier / Divisor);
}

void ScaleForm(TForm& Form, int DisplayPixelsPerInch, const TTextHeightOf& TextHeightOf) {
    if (DisplayPixelsPerInch > 0 && DisplayPixelsPerInch != Form.PixelsPerInch) {
        Form.Font.Height = ScaleValue(Form.Font.Height, DisplayPixelsPerInch, Form.PixelsPerInch);
        Form.PixelsPerInch = DisplayPixelsPerInch;
    }
    const int multiplier = TextHeightOf(Form.Font);
    const int divisor = Form.TextHeight;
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
        scale(Form.ClientWidth);
        scale(Form.ClientHeight);
        Form.TextHeight = multiplier;
    }
}

} // namespace vcl
