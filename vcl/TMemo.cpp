#include "TMemo.h"

#include "core/PropertyInfo.h"

#include <array>

namespace vcl {

namespace {
constexpr std::array<TPropertyInfo, 1> MemoProperties{{
    Field<&TMemo::Lines, StringListValue>("Lines.Strings"),
}};
} // namespace

const TPropertyInfo* TMemo::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(MemoProperties, PropertyName, *this);
}

} // namespace vcl
