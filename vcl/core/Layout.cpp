#include "Layout.h"

#include "TForm.h"
#include "TStaticText.h"

namespace vcl {

void AdjustAutoSizes(TForm& Form, const TTextHeightOf& StaticTextHeightOf) {
    for (TComponent* component : Form.Components())
        if (auto* text = dynamic_cast<TStaticText*>(component); text && text->AutoSize)
            text->Height = StaticTextHeightOf(text->Font);
}

void AlignControls(TForm& Form) {
    int bottom = Form.ClientHeight;
    for (TComponent* component : Form.Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control || control->Align != alBottom)
            continue;
        control->Left = 0;
        control->Width = Form.ClientWidth;
        bottom -= control->Height;
        control->Top = bottom;
    }
}

} // namespace vcl
