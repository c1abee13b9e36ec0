/*
 * Works out where a form's controls go and how large their fonts are, in steps that change the
 * controls in place. Scaling multiplies the current numbers, so a form that is laid out again must
 * first be restored from its recorded design. Auto-sizing and memo fitting measure the scaled
 * fonts, and docking uses the final heights, so they follow scaling in that order. Text is
 * measured through functions the caller passes in.
 */
#include "FormLayout.h"

#include "TControl.h"
#include "TMemo.h"

#include <cstdlib>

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

// Whether every line of Memo, shown in Font, takes one line of its room, and every line up to
// the last that is not empty is in view. Spaces at the end of a line may hang beyond the
// room, as they do where lines wrap.
bool LinesFit(const TMemo& Memo, const TFont& Font, const TTextMeasures& Measures) {
    const TExtent room = Measures.RoomOf(Memo);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < Memo.Lines.size(); ++i) {
        std::string_view line = Memo.Lines[i];
        // For a line of spaces only, find_last_not_of gives npos, and adding 1 wraps it to 0,
        // which leaves an empty line.
        line = line.substr(0, line.find_last_not_of(' ') + 1);
        if (line.empty())
            continue;
        if (Measures.WidthOf(Font, line) > room.Width)
            return false;
        // Empty lines count once a filled one follows: "a", "", "b", "" gives 3, and the last may
        // fall out of view.
        shown = i + 1;
    }
    return static_cast<long long>(shown) * Measures.LineHeightOf(Font) <= room.Height;
}

} // namespace

// Keeps plain pointers to the controls, so it must not be restored from once they are freed; a
// failed load drops the design before it destroys the components.
TFormDesign::TFormDesign(const TControl& Form, const TFormMetrics& Metrics)
    : metrics(Metrics), font(Form.Font) {
    for (TComponent* component : Form.Components())
        if (auto* control = ObjectAs<TControl>(component))
            controls.push_back({control, BoundsOf(*control), control->Font});
}

void TFormDesign::Restore(TControl& Form, TFormMetrics& Metrics) const {
    Metrics = metrics;
    Form.Font = font;
    for (const auto& [control, bounds, controlFont] : controls) {
        SetBounds(*control, bounds);
        control->Font = controlFont;
    }
}

void ScaleForm(TControl& Form, TFormMetrics& Metrics, int DisplayPixelsPerInch,
               TTextHeightOf TextHeightOf) {
    const TScaleRatio ratio =
        ScaleFormMetrics(Metrics, Form.Font, DisplayPixelsPerInch, TextHeightOf);
    for (TComponent* component : Form.Components()) {
        auto* control = ObjectAs<TControl>(component);
        if (!control)
            continue;
        // Done even when nothing is scaled, since followers still have to receive the form's font.
        if (control->ParentFont)
            control->Font = Form.Font;
        if (!ratio.Scales())
            continue;
        SetBounds(*control, {ratio(control->Left), ratio(control->Top), ratio(control->Width),
                             ratio(control->Height)});
        // A follower has just been given the form's scaled font; at a ratio of 3 to 2, its -18
        // would become -27 if scaled again here.
        if (!control->ParentFont)
            control->Font.Height = ratio(control->Font.Height);
    }
}

void AdjustAutoSizes(TControl& Form, TTextHeightOf HeightOf) {
    for (TComponent* component : Form.Components())
        if (auto* control = ObjectAs<TControl>(component); control && control->AutoSized())
            control->Height = HeightOf(control->Font);
}

void FitMemoFonts(TControl& Form, const TTextMeasures& Measures) {
    for (TComponent* component : Form.Components()) {
        auto* memo = ObjectAs<TMemo>(component);
        if (!memo)
            continue;
        TFont font = memo->Font;
        // A font height may be negative, so the step goes towards zero from either side: -13
        // becomes -12, and 13 becomes 12. The loop stops at a size of 1 whether or not the lines
        // fit, and so never reaches 0.
        const int sign = font.Height < 0 ? -1 : 1;
        while (std::abs(font.Height) > 1 && !LinesFit(*memo, font, Measures))
            font.Height -= sign;
        if (font.Height != memo->Font.Height) {
            memo->Font = font;
            memo->ParentFont = false;
        }
    }
}

void AlignControls(TControl& Form, const TFormMetrics& Metrics) {
    // The edge that the next docked control rests on. In a client height of 300, controls 20 and
    // 30 high take 280 to 300 and then 250 to 280.
    int bottom = Metrics.ClientHeight;
    for (TComponent* component : Form.Components())
        if (auto* control = ObjectAs<TControl>(component); control && control->Align == alBottom) {
            TBounds bounds = BoundsOf(*control);
            bottom = DockBottom(bounds, Metrics.ClientWidth, bottom);
            SetBounds(*control, bounds);
        }
}

} // namespace vcl
