/*
 * A push button's defaults, and its look: the shared one plus the caption.
 */
#include "TButton.h"

namespace vcl {

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
    Color = clBtnFace;
}

TNativeLook TButton::Look() const {
    TNativeLook look = TControl::Look();
    look.Caption = Caption;
    return look;
}

} // namespace vcl
