/*
 * Adds a memo's lines to the shared look, and joins them on request.
 */
#include "TMemo.h"

namespace vcl {

std::string TMemo::Text(std::string_view LineBreak) const {
    return JoinLines(Lines, LineBreak);
}

TNativeLook TMemo::Look() const {
    TNativeLook look = TControl::Look();
    look.Lines = Lines;
    return look;
}

} // namespace vcl
