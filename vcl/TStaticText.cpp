#include "TStaticText.h"

#include "PropertyInfo.h"

#include <array>

namespace vcl {

namespace {

constexpr std::array<TEnumName<TAlignment>, 3> AlignmentNames{{
    {"taLeftJustify", taLeftJustify},
    {"taRightJustify", taRightJustify},
    {"taCenter", taCenter},
}};

TAlignment AlignmentValue(const TDescriptionValue& Value) {
    return EnumValue(Value, AlignmentNames);
}

constexpr std::array<TPropertyInfo, 3> StaticTextProperties{{
    Field<&TStaticText::Caption, StringValue>("Caption"),
    Field<&TStaticText::Alignment, AlignmentValue>("Alignment"),
    Field<&TStaticText::AutoSize, BooleanValue>("AutoSize"),
}};

} // namespace

TStaticText::TStaticText(TComponent* AOwner) : TControl(AOwner) {
    TabStop = false;
    ParentColor = true;
    Color = clBtnFace;
}

const TPropertyInfo* TStaticText::FindProperty(std::string_view PropertyName) const {
    return FindOwnOrInherited<TControl>(StaticTextProperties, PropertyName, *this);
}

} // namespace vcl
