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
    if (const TPropertyInfo* property = FindPropertyIn(MemoProperties, PropertyName))
        return property;
    return TControl::FindProperty(PropertyName);
}

} // namespace vcl
