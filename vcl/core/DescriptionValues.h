/*
 * Declares the checked conversions from parsed description values to property types. EnumValue is
 * the shared lookup for named constants: it takes the name through IdentifierValue and searches a
 * table of TEnumName entries.
 */
#pragma once

#include "Description.h"
#include "Graphics.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// A description's value that does not fit the property it is given to.
class EPropertyValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Name is only a view, so the characters it shows must outlive the table, as string literals do.
template <class TEnum> struct TEnumName {
    std::string_view Name;
    TEnum Value;
};

// Readers of a description's values; each throws EPropertyValueError on a misfit.
std::int32_t IntegerValue(const TDescriptionValue& Value);
bool BooleanValue(const TDescriptionValue& Value);
std::string StringValue(const TDescriptionValue& Value);
std::vector<std::string> StringListValue(const TDescriptionValue& Value);
TColor ColorValue(const TDescriptionValue& Value);
TCursor CursorValue(const TDescriptionValue& Value);
TFontCharset CharsetValue(const TDescriptionValue& Value);
TFontStyles FontStylesValue(const TDescriptionValue& Value);
// Returns a reference into Value, so Value must outlive its use.
const std::string& IdentifierValue(const TDescriptionValue& Value);

// Names match exactly, including case, and the first match wins. With the cursor table,
// crhandpoint throws "crhandpoint is not one of crDefault, crHandPoint".
template <class TEnum, std::size_t N>
TEnum EnumValue(const TDescriptionValue& Value, const std::array<TEnumName<TEnum>, N>& Names) {
    const std::string& name = IdentifierValue(Value);
    for (const auto& entry : Names)
        if (entry.Name == name)
            return entry.Value;
    std::string known;
    for (const auto& entry : Names)
        known += (known.empty() ? "" : ", ") + std::string(entry.Name);
    throw EPropertyValueError(name + " is not one of " + known);
}

} // namespace vcl
