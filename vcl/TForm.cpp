/*
 * Builds a form from the text of its window description and keeps its layout current afterwards.
 * Load finds the text and passes it to LoadFromText, which creates the components, records their
 * unscaled layout in design, lays them out, settles the colours and only then has the backend make
 * the native windows. The looks handed to the backend are read from the members at that moment, so
 * whatever affects them must come first. Later, ScaleForPPI repeats the layout from design, while
 * ClientResized only realigns the docked controls.
 */
#include "TForm.h"

#include "ApplicationHooks.h"
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "Exceptions.h"
#include "FormLayout.h"
#include "NativeFont.h"
#include "PropertyInfo.h"
#include "TabOrder.h"
#include "WidgetSet.h"
#include "core/Scaling.h"
#include "core/SystemColors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace vcl {

namespace {

constexpr std::array<TEnumName<TPosition>, 2> PositionNames{{
    {"poDesigned", poDesigned},
    {"poScreenCenter", poScreenCenter},
}};

TPosition PositionValue(const TDescriptionValue& Value) {
    return EnumValue(Value, PositionNames);
}

// A density or text height: the layout is scaled by it, so it cannot be zero or less.
int PositiveValue(const TDescriptionValue& Value) {
    const int number = IntegerValue(Value);
    if (number <= 0)
        throw EPropertyValueError("expected a number above 0, found " + std::to_string(number));
    return number;
}

constexpr std::array<TPropertyInfo, 7> FormProperties{{
    Field<&TForm::Caption, StringValue>("Caption"),
    Field<&TForm::ClientWidth, IntegerValue, TForm>("ClientWidth"),
    Field<&TForm::ClientHeight, IntegerValue, TForm>("ClientHeight"),
    Field<&TForm::Position, PositionValue>("Position"),
    Field<&TForm::PixelsPerInch, PositiveValue, TForm>("PixelsPerInch"),
    Field<&TForm::TextHeight, PositiveValue, TForm>("TextHeight"),
    // Forms here never scroll; a description that asks them to cannot be honoured.
    {"AutoScroll",
     [](TComponent&, const TDescriptionValue& Value, const TFormBinding&) {
         if (BooleanValue(Value))
             throw EPropertyValueError("only False is supported: a form never scrolls");
     }},
}};

// The handles the backend gave, kept by the form and its controls.
void TakeHandles(const TNativeForm& Native) {
    Native.Window.Control->Handle = Native.Window.Handle;
    for (const TNativeControl& control : Native.Controls)
        control.Control->Handle = control.Handle;
}

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char may hold.
std::string ResourceNameOf(std::string_view ClassName) {
    std::string name(ClassName);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

TForm::TForm(TComponent* AOwner) : TControl(AOwner) {
    // The form stays hidden until Show has placed it.
    Color = clBtnFace;
    Visible = false;
}

TForm::~TForm() {
    // The controls' native windows go before the form's own.
    DestroyComponents();
}

// Cannot run from TForm's own constructor: ClassName goes through Published, which is pure virtual
// until the derived class is being constructed.
void TForm::Load() {
    const std::string resource = ResourceNameOf(ClassName());
    const std::optional<std::string> text = widgetset::LoadResourceText(resource);
    if (!text)
        throw EReadError("the program holds no window description " + resource);
    LoadFromText(*text, resource);
}

void TForm::LoadFromText(std::string_view Text, std::string_view Source) {
    // Whatever fails, making the native window included, leaves no component behind.
    try {
        LoadDescription(*this, Published(), ControlClasses(), ParseDescription(Text, Source),
                        Source);
        // Recorded before LayOut changes sizes and fonts, since ScaleForPPI later restores from
        // it; recorded afterwards, it would hold values already scaled for one display.
        design = std::make_unique<TFormDesign>(*this, *this);
        LayOut(widgetset::DisplayPixelsPerInch());
        // Comes before NativeForm, because Look copies classicColors into the form's look.
        ChooseSystemColors();
        TNativeForm native = NativeForm();
        try {
            widgetset::CreateFormHandle(native);
        } catch (...) {
            // On failure the handles already made exist only in this local object. They are stored
            // in the form and its controls before the outer handler destroys the components, or
            // they would be lost.
            TakeHandles(native);
            throw;
        }
        TakeHandles(native);
    } catch (...) {
        // With no design, a later ScaleForPPI on the failed form returns at once instead of
        // restoring a layout whose components are gone.
        design.reset();
        DestroyComponents();
        throw;
    }
}

void TForm::LayOut(int DisplayPixelsPerInch) {
    // The steps build on each other: fonts are scaled first, the memo and automatic height steps
    // then measure text in those fonts, and alignment comes last because it places controls by the
    // sizes the earlier steps leave.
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
    AlignControls(*this, *this);
}

void TForm::ScaleForPPI(int NewPPI) {
    if (!design)
        return;
    // Each density starts from the loaded layout, not the current one, so going from 96 to 120 and
    // back to 96 does not pile up rounding. Only the members change here; the backend takes the
    // result from NativeForm.
    design->Restore(*this, *this);
    LayOut(NewPPI);
}

void TForm::ChooseSystemColors() {
    // The form's own text and background come first, then those of its controls, hidden ones
    // included, since they may be shown later. One flag results for the whole form, so desktop and
    // classic colours are not mixed.
    std::vector<TTextColors> pairs{{Font.Color, Color}};
    for (TComponent* component : Components())
        if (const auto* control = dynamic_cast<const TControl*>(component))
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
    // Left and Top place the window's frame, but the size is that of the client area.
    look.Bounds = {Left, Top, ClientWidth, ClientHeight};
    look.ClassicColors = classicColors;
    return look;
}

TNativeForm TForm::NativeForm() {
    // Serves both the first creation, when the handles are still empty, and a density change, when
    // they name existing native controls. Controls are listed in creation order and carry their
    // tab order as an index: if A is created before B but B comes first in tab order, the list is
    // A, B with TabIndex 1, 0.
    TNativeForm native{this, {this, Look(), Handle}, {}};
    const std::vector<TControl*> inTabOrder = ControlsInTabOrder(*this);
    for (TComponent* component : Components())
        if (auto* control = dynamic_cast<TControl*>(component)) {
            TNativeControl& made = native.Controls.emplace_back(
                TNativeControl{control, control->Look(), control->Handle});
            // The search always succeeds, as ControlsInTabOrder returns every control among the
            // form's components.
            made.Look.TabIndex = static_cast<int>(
                std::find(inTabOrder.begin(), inTabOrder.end(), control) - inTabOrder.begin());
        }
    return native;
}

void TForm::Show() {
    // std::exchange returns the old value, so first is true on the first call only. Later calls
    // leave the window where the user put it and do not move the focus.
    const bool first = !std::exchange(shown, true);
    if (first && Position == poScreenCenter)
        widgetset::CentreOnScreen(Handle);
    else if (first)
        widgetset::MoveForm(Handle, Left, Top);
    // Set after placing, so the window does not appear in one spot and jump to another, and before
    // the focus is given, so that the control taking it is in a shown window.
    Visible = true;
    if (first)
        if (TControl* stop = FirstTabStop(*this))
            widgetset::SetFocus(stop->Handle);
}

void TForm::ClientResized(int NewClientWidth, int NewClientHeight) {
    ClientWidth = NewClientWidth;
    ClientHeight = NewClientHeight;
    AlignControls(*this, *this);
    // AlignControls changes only the members, so the new bounds are passed on here. Undocked
    // controls keep theirs, and a control with no handle yet has nothing native to move.
    for (TComponent* component : Components())
        if (auto* control = dynamic_cast<TControl*>(component);
            control && control->Handle && control->Align != alNone)
            widgetset::SetBounds(control->Handle, control->BoundsRect());
}

// Closing hides the form; it is freed with its owner. Closing the main form ends the program.
void TForm::Close() {
    // The flag shown stays set, so a form shown again keeps its place.
    Visible = false;
    FormClosed(*this);
}

const TPropertyInfo* TForm::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(FormProperties, PropertyName, *this);
}

} // namespace vcl
