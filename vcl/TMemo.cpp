#include "TMemo.h"

#include "PropertyInfo.h"

#include <array>

namespace vcl {

namespace {
constexpr std::array<TPropertyInfo, 1> MemoProperties{{
    Field<&TMemo::Lines, StringListValue>("Lines.Strings"),
}};
} // namespace

std::string TMemo::Text(std::string_view LineBreak) const {
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text.append(i ? LineBreak : "").append(Lines[i]);
    return text;
}

const TPropertyInfo* TMemo::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(MemoProperties, PropertyName, *this);
}

} // namespace vcl
