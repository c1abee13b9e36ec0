#include "DescriptionJson.h"

#include "CodePage1252.h"
#include "DescriptionValues.h"
#include "Exceptions.h"

#include <cstdio>
#include <map>

namespace {

std::string Quoted(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Text(const std::string& codePage1252) {
    return Quoted(vcl::Utf8FromCodePage1252(codePage1252));
}

// The properties of type TColor are named so, as Color and Font.Color.
bool IsColorProperty(std::string_view name) {
    constexpr std::string_view color = "Color";
    return name == color || (name.ends_with(color) && name.size() > color.size() &&
                             name[name.size() - color.size() - 1] == '.');
}

std::string Color(const vcl::TDescriptionValue& value) {
    const vcl::TColor color = vcl::ColorValue(value);
    if (vcl::IsSystemColor(color))
        return "{\"system\": " + Quoted(vcl::IdentifierValue(value)) + "}";
    return "{\"red\": " + std::to_string(vcl::RedOf(color)) +
           ", \"green\": " + std::to_string(vcl::GreenOf(color)) +
           ", \"blue\": " + std::to_string(vcl::BlueOf(color)) + "}";
}

std::string Identifier(const vcl::TDescriptionValue& value) {
    try {
        return vcl::BooleanValue(value) ? "true" : "false";
    } catch (const vcl::EPropertyValueError&) {
        return "{\"identifier\": " + Quoted(vcl::IdentifierValue(value)) + "}";
    }
}

std::string Set(const vcl::TIdentifierSet& set) {
    std::string names;
    for (const std::string& name : set.Names)
        names += (names.empty() ? "" : ", ") + Quoted(name);
    return "{\"set\": [" + names + "]}";
}

std::string List(const vcl::TStringListValue& list, const std::string& indent) {
    if (list.Items.empty())
        return "[]";
    std::string items;
    for (const std::string& item : list.Items)
        items += (items.empty() ? "\n" : ",\n") + indent + "  " + Text(item);
    return "[" + items + "\n" + indent + "]";
}

std::string Value(const vcl::TDescriptionProperty& property, const std::string& indent) {
    const vcl::TDescriptionValue& value = property.Value;
    if (IsColorProperty(property.Name))
        return Color(value);
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return Text(*text);
    if (std::holds_alternative<vcl::TIdentifier>(value))
        return Identifier(value);
    if (const auto* set = std::get_if<vcl::TIdentifierSet>(&value))
        return Set(*set);
    return List(std::get<vcl::TStringListValue>(value), indent);
}

// A value the program's readers refuse is reported as the loader reports it.
std::string Read(const vcl::TDescriptionProperty& property, const std::string& indent,
                 std::string_view source) {
    try {
        return Value(property, indent);
    } catch (const vcl::EPropertyValueError& error) {
        throw vcl::EReadError(std::string(source) + ", line " + std::to_string(property.Line) +
                              ": " + property.Name + ": " + error.what());
    }
}

std::string Properties(const vcl::TDescriptionObject& object, const std::string& indent,
                       std::string_view source) {
    std::map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < object.Properties.size(); ++i)
        last[object.Properties[i].Name] = i;
    std::string json;
    for (std::size_t i = 0; i < object.Properties.size(); ++i) {
        // One given before its last is still read, as the program reads it.
        const vcl::TDescriptionProperty& property = object.Properties[i];
        const std::string value = Read(property, indent + "  ", source);
        if (last[property.Name] == i)
            json += (json.empty() ? "\n" : ",\n") + indent + "  " + Quoted(property.Name) + ": " +
                    value;
    }
    return json.empty() ? "{}" : "{" + json + "\n" + indent + "}";
}

std::string Object(const vcl::TDescriptionObject& object, const std::string& indent,
                   std::string_view source) {
    const std::string inner = indent + "  ";
    std::string json = "{\n" + inner + "\"name\": " + Quoted(object.Name) + ",\n" + inner +
                       "\"class\": " + Quoted(object.ClassName) + ",\n" + inner +
                       "\"properties\": " + Properties(object, inner, source) + ",\n" + inner +
                       "\"children\": ";
    if (object.Children.empty())
        return json + "[]\n" + indent + "}";
    std::string children;
    for (const vcl::TDescriptionObject& child : object.Children)
        children +=
            (children.empty() ? "\n" : ",\n") + inner + "  " + Object(child, inner + "  ", source);
    return json + "[" + children + "\n" + inner + "]\n" + indent + "}";
}

} // namespace

std::string DescriptionJson(const vcl::TDescriptionObject& root, std::string_view source) {
    return Object(root, "", source) + "\n";
}
