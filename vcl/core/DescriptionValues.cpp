/*
 * Converts parsed description values to the types that properties hold, refusing those of the
 * wrong kind. Plain kinds go through Expect, which checks the variant's alternative; named
 * constants go through EnumValue and one of the tables below. Colours accept either a number or a
 * name, and font styles look up each name of a set in turn.
 */
#include "DescriptionValues.h"

#include <algorithm>
#include <array>

namespace vcl {

namespace {

// The result refers into Value and is valid only as long as Value is; readers that return by value
// copy from it.
template <class T> const T& Expect(const TDescriptionValue& Value, std::string_view Expected) {
    if (const T* typed = std::get_if<T>(&Value))
        return *typed;
    throw EPropertyValueError("expected " + std::string(Expected) + ", found " +
                              std::string(KindOf(Value)));
}

// A name outside the table is refused, and the error lists the table's names in this order.
constexpr std::array<TEnumName<TColor>, 4> ColorNames{{
    {"clBtnFace", clBtnFace},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBlue", clBlue},
}};

constexpr std::array<TEnumName<TCursor>, 2> CursorNames{{
    {"crDefault", crDefault},
    {"crHandPoint", crHandPoint},
}};

constexpr std::array<TEnumName<TFontCharset>, 2> CharsetNames{{
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
}};

constexpr std::array<TEnumName<TFontStyle>, 4> FontStyleNames{{
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

constexpr std::array<TEnumName<bool>, 2> BooleanNames{{{"False", false}, {"True", true}}};

} // namespace

std::int32_t IntegerValue(const TDescriptionValue& Value) {
    return Expect<std::int32_t>(Value, "a number");
}

const std::string& IdentifierValue(const TDescriptionValue& Value) {
    return Expect<TIdentifier>(Value, "a name").Name;
}

bool BooleanValue(const TDescriptionValue& Value) {
    return EnumValue(Value, BooleanNames);
}

std::string StringValue(const TDescriptionValue& Value) {
    return Expect<std::string>(Value, "a text");
}

std::vector<std::string> StringListValue(const TDescriptionValue& Value) {
    return Expect<TStringListValue>(Value, "a list of texts").Items;
}

TColor ColorValue(const TDescriptionValue& Value) {
    if (const auto* number = std::get_if<std::int32_t>(&Value)) {
        // A system colour has its high byte set, which makes it negative as a TColor, so it can be
        // given by name but not as a number.
        if (*number < 0 || *number > 0xFFFFFF)
            throw EPropertyValueError(std::to_string(*number) +
                                      " is not a colour from 0 to 16777215");
        return *number;
    }
    if (std::holds_alternative<TIdentifier>(Value))
        return EnumValue(Value, ColorNames);
    throw EPropertyValueError("expected a colour, found " + std::string(KindOf(Value)));
}

TCursor CursorValue(const TDescriptionValue& Value) {
    return EnumValue(Value, CursorNames);
}

TFontCharset CharsetValue(const TDescriptionValue& Value) {
    return EnumValue(Value, CharsetNames);
}

TFontStyles FontStylesValue(const TDescriptionValue& Value) {
    TFontStyles styles;
    for (const std::string& name : Expect<TIdentifierSet>(Value, "a set").Names) {
        // The name is wrapped as a value of its own to use the same lookup as single names. That
        // temporary ends with the statement, which is fine because the style is returned by value.
        const TFontStyle style = EnumValue(TIdentifier{name}, FontStyleNames);
        // With returns a changed copy, so the result must be assigned back. [fsBold, fsUnderline]
        // gives 1 | 4 = 5; a repeated name changes nothing, and an empty set gives no styles.
        styles = styles.With(style);
    }
    return styles;
}

} // namespace vcl
