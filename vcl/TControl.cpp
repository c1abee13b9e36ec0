/*
 * Holds what controls have in common: the properties a description may set, the following of a
 * parent's font and colour, and the look a backend builds from. Loading assigns properties through
 * the table, and Loaded then applies the parent's values again where the control follows them.
 * Look gathers the result as plain values, and once Handle is set, changes of visibility and
 * destruction go to the native control.
 */
#include "TControl.h"

#include "ApplicationHooks.h"
#include "NativeFont.h"
#include "PropertyInfo.h"
#include "WidgetSet.h"

#include <array>

namespace vcl {

namespace {

constexpr std::array<TEnumName<TAlign>, 2> AlignNames{{{"alNone", alNone}, {"alBottom", alBottom}}};

TAlign AlignValue(const TDescriptionValue& Value) {
    return EnumValue(Value, AlignNames);
}

// Any font setting of its own stops a control from following its parent's font.
template <auto Member, auto Reader> constexpr TPropertyInfo FontField(std::string_view Name) {
    // Member and Reader are template arguments, not captures, so the lambda converts to the plain
    // function pointer that Assign is.
    return {Name, [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding&) {
                auto& control = As<TControl>(Component);
                // Reader runs first: if it throws, the font and ParentFont both stay as they were.
                control.Font.*Member = Reader(Value);
                control.ParentFont = false;
            }};
}

constexpr std::array<TPropertyInfo, 19> ControlProperties{{
    Field<&TControl::Left, IntegerValue>("Left"),
    Field<&TControl::Top, IntegerValue>("Top"),
    Field<&TControl::Width, IntegerValue>("Width"),
    Field<&TControl::Height, IntegerValue>("Height"),
    Field<&TControl::Align, AlignValue>("Align"),
    Field<&TControl::Cursor, CursorValue>("Cursor"),
    {"Color",
     [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding&) {
         auto& control = As<TControl>(Component);
         control.Color = ColorValue(Value);
         // Left set, ParentColor would let FollowParent put the parent's colour back over this one
         // when loading ends.
         control.ParentColor = false;
     }},
    Field<&TControl::ParentColor, BooleanValue>("ParentColor"),
    FontField<&TFont::Name, StringValue>("Font.Name"),
    FontField<&TFont::Height, IntegerValue>("Font.Height"),
    FontField<&TFont::Color, ColorValue>("Font.Color"),
    FontField<&TFont::Charset, CharsetValue>("Font.Charset"),
    FontField<&TFont::Style, FontStylesValue>("Font.Style"),
    Field<&TControl::ParentFont, BooleanValue>("ParentFont"),
    Field<&TControl::TabOrder, IntegerValue>("TabOrder"),
    Field<&TControl::TabStop, BooleanValue>("TabStop"),
    Field<&TControl::Visible, BooleanValue>("Visible"),
    Field<&TControl::AccessibleName, StringValue>("AccessibleName"),
    {"OnClick",
     [](TComponent& Component, const TDescriptionValue& Value, const TFormBinding& Form) {
         As<TControl>(Component).OnClick = EventValue(Value, Form);
     }},
}};

} // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    // Handle is null if no native control was made. This runs before ~TComponent takes the control
    // out of its owner.
    if (Handle)
        widgetset::DestroyHandle(Handle);
}

void TControl::SetParent(TControl* AParent) {
    parent = AParent;
    FollowParent();
}

void TControl::SetParentComponent(TComponent* AParent) {
    // A null parent, or one that is not a control, gives null here, and FollowParent then changes
    // nothing.
    SetParent(dynamic_cast<TControl*>(AParent));
}

// Copies the values once and sets up no link, so a later change to the parent's font or colour
// arrives only when this is called again.
void TControl::FollowParent() {
    if (!parent)
        return;
    if (ParentFont)
        Font = parent->Font;
    if (ParentColor)
        Color = parent->Color;
}

TColor TControl::ShownColor(TColor Value) const {
    if (!IsSystemColor(Value))
        return Value;
    // Climbs parent by parent through the virtual call, so an ancestor that overrides ShownColor
    // decides for the controls on it; the desktop is asked only at a control without a parent.
    return parent ? parent->ShownColor(Value) : widgetset::DesktopColor(Value);
}

TNativeLook TControl::Look() const {
    TNativeLook look;
    look.ClassName = ClassName();
    look.Name = Name;
    look.Bounds = BoundsRect();
    look.Visible = Visible;
    look.Background = ShownColor(Color);
    look.FillsBackground = !ParentColor;
    look.Font = NativeFontOf(Font);
    // NativeFontOf copies the colour unresolved, so a system colour has to be replaced after that
    // call.
    look.Font.Color = ShownColor(Font.Color);
    look.Cursor = Cursor;
    look.TabStop = TabStopShown();
    look.AccessibleName = AccessibleName.empty() ? std::string(CaptionForName()) : AccessibleName;
    return look;
}

// What a handler throws stops here, at the application object, which shows it; the toolkit's
// event dispatch that called in never sees it, and the program goes on.
void TControl::Click() {
    if (!OnClick)
        return;
    try {
        OnClick(this);
    } catch (const std::exception& E) {
        HandleException(E);
    }
}

void TControl::ApplyVisible(bool Value) {
    // Before the native control exists there is nothing to update; Look passes the stored value on
    // when it is made.
    if (Handle)
        widgetset::SetVisible(Handle, Value);
}

const TPropertyInfo* TControl::FindProperty(std::string_view PropertyName) const {
    // A name in neither this table nor TComponent gives nullptr.
    return FindOwnOrInherited<TComponent>(ControlProperties, PropertyName, *this);
}

} // namespace vcl
