#pragma once

#include "Graphics.h"
#include "NativeLook.h"
#include "TComponent.h"
#include "TProperty.h"

namespace vcl {

enum class TAlign : std::uint8_t { alNone, alBottom };
using enum TAlign;

// A visible control on a form. Its properties are read when its native control is made;
// Visible also takes effect at once when assigned later.
class TControl : public TComponent {
public:
    static constexpr TMetaClass StaticClass{&TComponent::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    TAlign Align = alNone;
    TCursor Cursor = crDefault;
    TColor Color = clWindow;
    TFont Font;
    // While set, Font and Color follow the parent's.
    bool ParentFont = true;
    bool ParentColor = false;
    int TabOrder = -1;
    bool TabStop = true;
    // What a screen reader announces for the control.
    std::string AccessibleName;
    TNotifyEvent OnClick;
    TProperty<TControl, bool> Visible{*this, &TControl::ApplyVisible, true};
    TBounds BoundsRect() const { return {Left, Top, Width, Height}; }

    TControl* Parent() const { return parent; }
    // Puts the control on Parent, taking the parent's font and colour where it follows them.
    void SetParent(TControl* AParent);
    // Takes the parent's font and colour again where the control follows them.
    void FollowParent();

    // The native control, once the form has made it.
    HWND Handle = nullptr;

    // Placed on a control, it follows that one's font and colour where it is told to.
    void SetParentComponent(TComponent* AParent) override;
    // ParentFont = True or ParentColor = True given after own settings win over them.
    void Loaded() override { FollowParent(); }

    // Whether the control's height follows a line of its text.
    virtual bool AutoSized() const { return false; }

    // The plain colour that a colour Value is drawn in: a system colour as the control's form
    // resolves it.
    virtual TColor ShownColor(TColor Value) const;

    // Whether the control is a tab stop as the platform shows it: its own TabStop, or more
    // where the platform's convention makes more controls tab stops.
    virtual bool TabStopShown() const { return TabStop; }

    // What the backend makes the native control from: the form's decisions about it (all but
    // its place in the tab order, which the form gives).
    virtual TNativeLook Look() const;

    // Runs OnClick, as the backend has it done when the user clicks the control
    // (ControlClicked). What the handler throws goes to the application object, which shows it.
    void Click();

protected:
    // What names the control where it has no AccessibleName of its own: its caption.
    virtual std::string_view CaptionForName() const { return {}; }

private:
    TControl* parent = nullptr;
    void ApplyVisible(bool Value);
};

} // namespace vcl
