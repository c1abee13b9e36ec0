/*
 * Lays out, shows and resizes a form, and gathers what the backend builds it from. LayOut fits the
 * controls to a display density, and ScaleForPPI repeats it from the saved design. One flag
 * decides how the whole form's system colours resolve, so ChooseSystemColors has to run before
 * Look or NativeForm is called. Show and ClientResized then act on the native windows through
 * their handles.
 */
#include "TForm.h"

#include "ApplicationHooks.h"
#include "FormLayout.h"
#include "NativeFont.h"
#include "TabOrder.h"
#include "WidgetSet.h"
#include "core/Scaling.h"
#include "core/SystemColors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vcl {

TForm::TForm(TComponent* AOwner) : TControl(AOwner) {
    Color = clBtnFace;
    Visible = false;
}

// Left to the base destructors, TControl's would destroy the form's handle before TComponent's
// freed the controls.
TForm::~TForm() {
    // The controls' native windows go before the form's own.
    DestroyComponents();
}

void TForm::LayOut(int DisplayPixelsPerInch) {
    ScaleForm(*this, *this, DisplayPixelsPerInch,
              [](const TFont& font) { return widgetset::TextHeight(NativeFontOf(font)); });
    FitMemoFonts(*this,
                 {[](const TFont& font, std::string_view text) {
                      return widgetset::TextWidth(NativeFontOf(font), text);
                  },
                  [](const TFont& font) { return widgetset::TextLineHeight(NativeFontOf(font)); },
                  [](const TControl& edit) { return widgetset::EditTextRoom(edit.BoundsRect()); }});
    // A line high, and one row more kept free below it, so that nothing of the text
    // touches what lies beneath (the window's last row, for the footer).
    AdjustAutoSizes(
        *this, [](const TFont& font) { return widgetset::TextLineHeight(NativeFontOf(font)) + 1; });
    // Comes last, since docked controls are placed by the sizes settled above.
    AlignControls(*this, *this);
}

void TForm::ScaleForPPI(int NewPPI) {
    if (!design)
        return;
    // Restoring first makes the result depend on NewPPI alone, not on the densities the form went
    // through before.
    design->Restore(*this, *this);
    LayOut(NewPPI);
}

void TForm::ChooseSystemColors() {
    // Text and background pairs, the form's own first, with system colours left unresolved for the
    // check against the desktop's values.
    std::vector<TTextColors> pairs{{Font.Color, Color}};
    for (TComponent* component : Components())
        if (const auto* control = ObjectAs<TControl>(component))
            pairs.push_back({control->Font.Color, control->Color});
    classicColors = DesktopColorsClashWith(pairs, widgetset::DesktopColor);
}

TColor TForm::ShownColor(TColor Value) const {
    if (!IsSystemColor(Value))
        return Value;
    return classicColors ? ClassicSystemColor(Value) : widgetset::DesktopColor(Value);
}

TNativeLook TForm::Look() const {
    TNativeLook look = TControl::Look();
    look.Caption = Caption;
    // A form's size here is its client area, replacing the Width and Height that TControl::Look
    // took.
    look.Bounds = {Left, Top, ClientWidth, ClientHeight};
    look.ClassicColors = classicColors;
    return look;
}

TNativeForm TForm::NativeForm() {
    TNativeForm native{this, {this, Look(), Handle}, {}};
    const std::vector<TControl*> inTabOrder = ControlsInTabOrder(*this);
    for (TComponent* component : Components())
        if (auto* control = ObjectAs<TControl>(component)) {
            TNativeControl& made = native.Controls.emplace_back(
                TNativeControl{control, control->Look(), control->Handle});
            // The index is the control's position in the tab order. One missing from a list of
            // three gets 3, the list's size.
            made.Look.TabIndex = static_cast<int>(
                std::find(inTabOrder.begin(), inTabOrder.end(), control) - inTabOrder.begin());
        }
    return native;
}

void TForm::Show() {
    // Only the first call places the window, before it becomes visible, and sets the focus; later
    // calls just make it visible again.
    const bool first = !std::exchange(shown, true);
    if (first && Position == poScreenCenter)
        widgetset::CentreOnScreen(Handle);
    else if (first)
        widgetset::MoveForm(Handle, Left, Top);
    Visible = true;
    if (first)
        if (TControl* stop = FirstTabStop(*this))
            widgetset::SetFocus(stop->Handle);
}

void TForm::ClientResized(int NewClientWidth, int NewClientHeight) {
    ClientWidth = NewClientWidth;
    ClientHeight = NewClientHeight;
    AlignControls(*this, *this);
    for (TComponent* component : Components())
        if (auto* control = ObjectAs<TControl>(component);
            control && control->Handle && control->Align != alNone)
            widgetset::SetBounds(control->Handle, control->BoundsRect());
}

// Closing hides the form; it is freed with its owner. Closing the main form ends the program.
void TForm::Close() {
    Visible = false;
    FormClosed(*this);
}

} // namespace vcl
