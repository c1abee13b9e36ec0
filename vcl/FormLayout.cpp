#include "FormLayout.h"

#include "TControl.h"

namespace vcl {

namespace {

TBounds BoundsOf(const TControl& Control) {
    return {Control.Left, Control.Top, Control.Width, Control.Height};
}

void SetBounds(TControl& Control, const TBounds& Bounds) {
    Control.Left = Bounds.Left;
    Control.Top = Bounds.Top;
    Control.Width = Bounds.Width;
    Control.Height = Bounds.Height;
}

} // namespace

void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               const TTextHeightOf& TextHeightOf) {
    const TScaleRatio ratio =
        ScaleFormMetrics(Metrics, Form.Font, DisplayPixelsPerInch, TextHeightOf);
    for (TComponent* component : Form.Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control)
            continue;
        if (control->ParentFont)
            control->Font = Form.Font;
        if (!ratio.Scales())
            continue;
        SetBounds(*control, {ratio(control->Left), ratio(control->Top), ratio(control->Width),
                             ratio(control->Height)});
        if (!control->ParentFont)
            control->Font.Height = ratio(control->Font.Height);
    }
}

void AdjustAutoSizes(TControl& Form, const TTextHeightOf& HeightOf) {
    for (TComponent* component : Form.Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && control->AutoSized())
            control->Height = HeightOf(control->Font);
}

void AlignControls(TControl& Form, const TFormMetrics& Metrics) {
    int bottom = Metrics.ClientHeight;
    for (TComponent* component : Form.Components())
        if (auto* control = dynamic_cast<TControl*>(component);
            control && control->Align == alBottom) {
            TBounds bounds = BoundsOf(*control);
            bottom = DockBottom(bounds, Metrics.ClientWidth, bottom);
            SetBounds(*control, bounds);
        }
}

} // namespace vcl
