#include "DescriptionJson.h"

#include "CodePage1252.h"
#include "DescriptionReader.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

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

std::string Color(const vcl::TDescriptionValue& value) {
    const vcl::TColor color = vcl::ColorValue(value);
    if (vcl::IsSystemColor(color))
        return "{\"system\": " + Quoted(vcl::IdentifierValue(value)) + "}";
    return "{\"red\": " + std::to_string(vcl::RedOf(color)) +
           ", \"green\": " + std::to_string(vcl::GreenOf(color)) +
           ", \"blue\": " + std::to_string(vcl::BlueOf(color)) + "}";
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

std::string Value(const vcl::TDescriptionValue& value, vcl::TPropertyKind kind,
                  const std::string& indent) {
    if (kind == vcl::pkColor)
        return Color(value);
    if (kind == vcl::pkBoolean)
        return vcl::BooleanValue(value) ? "true" : "false";
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return Text(*text);
    if (const auto* identifier = std::get_if<vcl::TIdentifier>(&value))
        return "{\"identifier\": " + Quoted(identifier->Name) + "}";
    if (const auto* set = std::get_if<vcl::TIdentifierSet>(&value))
        return Set(*set);
    return List(std::get<vcl::TStringListValue>(value), indent);
}

// An object's values as it is left with them: a property set again keeps its place and
// takes the new value, as a component's field does.
struct TObjectJson {
    std::string Name;
    std::string ClassName;
    std::vector<std::pair<std::string, std::string>> Properties;
    std::vector<TObjectJson> Children;

    void Set(const std::string& name, std::string value) {
        const auto same =
            std::find_if(Properties.begin(), Properties.end(),
                         [&](const auto& property) { return property.first == name; });
        if (same == Properties.end())
            Properties.emplace_back(name, std::move(value));
        else
            same->second = std::move(value);
    }

    std::string Json(const std::string& indent) const {
        const std::string inner = indent + "  ";
        std::string properties;
        for (const auto& [name, value] : Properties)
            properties +=
                (properties.empty() ? "\n" : ",\n") + inner + "  " + Quoted(name) + ": " + value;
        std::string json = "{\n" + inner + "\"name\": " + Quoted(Name) + ",\n" + inner +
                           "\"class\": " + Quoted(ClassName) + ",\n" + inner + "\"properties\": " +
                           (properties.empty() ? "{}" : "{" + properties + "\n" + inner + "}") +
                           ",\n" + inner + "\"children\": ";
        if (Children.empty())
            return json + "[]\n" + indent + "}";
        std::string children;
        for (const TObjectJson& child : Children)
            children += (children.empty() ? "\n" : ",\n") + inner + "  " + child.Json(inner + "  ");
        return json + "[" + children + "\n" + inner + "]\n" + indent + "}";
    }
};

class TJsonReading : public vcl::TDescriptionReading {
public:
    void BeginObject(const vcl::TDescriptionObject& Object, const vcl::TClassInfo&) override {
        TObjectJson& made = open.empty() ? root : open.back()->Children.emplace_back();
        made.Name = Object.Name;
        made.ClassName = Object.ClassName;
        open.push_back(&made);
    }
    void Property(const vcl::TDescriptionProperty& Property,
                  const vcl::TPropertyInfo& Info) override {
        // Its value's lines sit two levels below the object's own.
        const std::string indent(4 * open.size(), ' ');
        open.back()->Set(Property.Name, Value(Property.Value, Info.Kind, indent));
    }
    void EndObject(const vcl::TDescriptionObject&) override { open.pop_back(); }

    TObjectJson root;

private:
    std::vector<TObjectJson*> open;
};

} // namespace

std::string DescriptionJson(const vcl::TDescriptionObject& Root, std::string_view Source,
                            const vcl::TPublishedTable& Form) {
    TJsonReading reading;
    vcl::ReadDescription(Root, Source, Form, reading);
    return reading.root.Json("") + "\n";
}
