#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl {

// A window description as read from its text form, before anything is created from it:
//
//   object Form1: TForm1
//     Caption = 'The title'
//     Font.Style = [fsBold]
//     object Memo1: TMemo
//       Lines.Strings = (
//         'first line'
//         'second line')
//       OnClick = Memo1Click
//     end
//   end

struct TIdentifier {
    std::string Name;
    bool operator==(const TIdentifier&) const = default;
};

struct TIdentifierSet {
    std::vector<std::string> Names;
    bool operator==(const TIdentifierSet&) const = default;
};

struct TStringListValue {
    std::vector<std::string> Items;
    bool operator==(const TStringListValue&) const = default;
};

using TDescriptionValue =
    std::variant<std::int32_t, std::string, TIdentifier, TIdentifierSet, TStringListValue>;

struct TDescriptionProperty {
    std::string Name;
    TDescriptionValue Value;
    int Line = 0;
};

struct TDescriptionObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TDescriptionProperty> Properties;
    std::vector<TDescriptionObject> Children;
};

// Reads the text form. Source names the description in error messages.
// Throws EReadError naming the line and the problem.
TDescriptionObject ParseDescription(std::string_view Text, std::string_view Source);

// "a number", "a string", ...: what a value is, for error messages.
std::string_view KindOf(const TDescriptionValue& Value);

} // namespace vcl
