/*
 * Fills a memo's lines from its description and supplies them as a list in its look or joined into
 * one string.
 */
#include "TMemo.h"

#include "PropertyInfo.h"

#include <array>

namespace vcl {

namespace {
// The description's dotted name stands for the plain member Lines.
constexpr std::array<TPropertyInfo, 1> MemoProperties{{
    Field<&TMemo::Lines, StringListValue>("Lines.Strings"),
}};
} // namespace

std::string TMemo::Text(std::string_view LineBreak) const {
    return JoinLines(Lines, LineBreak);
}

TNativeLook TMemo::Look() const {
    TNativeLook look = TControl::Look();
    look.Lines = Lines;
    return look;
}

const TPropertyInfo* TMemo::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(MemoProperties, PropertyName, *this);
}

} // namespace vcl
