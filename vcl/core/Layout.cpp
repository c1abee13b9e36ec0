/*
 * Sets control heights from their fonts and stacks bottom-aligned controls upwards.
 * AdjustAutoSizes must run first where both apply, since AlignControls stacks by Height.
 */
#include "Layout.h"

#include "TControl.h"

namespace vcl {

void AdjustAutoSizes(TControl& Form, const TTextHeightOf& HeightOf) {
    for (TComponent* component : Form.Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && control->AutoSized())
            control->Height = HeightOf(control->Font);
}

void AlignControls(TControl& Form, const TFormMetrics& Metrics) {
    int bottom = Metrics.ClientHeight;
    for (TComponent* component : Form.Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control || control->Align != alBottom)
            continue;
        control->Left = 0;
        control->Width = Metrics.ClientWidth;
        // With a client height of 300 and controls 20 and 30 high, the tops become 280 and 250.
        bottom -= control->Height;
        control->Top = bottom;
    }
}

} // namespace vcl
