/*
 * Turns a control's properties into the plain values its native control is made from, and passes
 * clicks and visibility between the two. Font and colour are copied from the parent when the
 * control is placed and again once it is loaded, so a later change to the parent needs another
 * FollowParent.
 */
#include "TControl.h"

#include "ApplicationHooks.h"
#include "NativeFont.h"
#include "WidgetSet.h"

namespace vcl {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    if (Handle)
        widgetset::DestroyHandle(Handle);
}

void TControl::SetParent(TControl* AParent) {
    parent = AParent;
    FollowParent();
}

void TControl::SetParentComponent(TComponent* AParent) {
    SetParent(ObjectAs<TControl>(AParent));
}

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
    // Climbs to the topmost parent; a form overrides this, so its choice of palette holds for the
    // controls placed on it.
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
    // Set after NativeFontOf, whose result replaces the whole font, colour included.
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
    // Without a handle nothing is sent; Look reads the value later.
    if (Handle)
        widgetset::SetVisible(Handle, Value);
}

} // namespace vcl
