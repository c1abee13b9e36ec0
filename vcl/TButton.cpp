/*
 * Adds a caption to what TControl already describes, both as a property to load and in the look
 * handed to the backend.
 */
#include "TButton.h"

#include "PropertyInfo.h"

#include <array>

namespace vcl {

namespace {
constexpr std::array<TPropertyInfo, 1> ButtonProperties{{
    Field<&TButton::Caption, StringValue>("Caption"),
}};
} // namespace

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
    // ParentColor stays false by default, so FollowParent does not replace this colour.
    Color = clBtnFace;
}

TNativeLook TButton::Look() const {
    TNativeLook look = TControl::Look();
    look.Caption = Caption;
    return look;
}

const TPropertyInfo* TButton::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(ButtonProperties, PropertyName, *this);
}

} // namespace vcl
