#include "WebText.h"

#include "core/CodePage1252.h"

namespace vcl::web {

namespace {

// The UTF-8 bytes of Character, up to three as code page 1252 needs; returns how many.
std::size_t EncodeUtf8(char32_t Character, char* Out) {
    if (Character < 0x80) {
        Out[0] = static_cast<char>(Character);
        return 1;
    }
    if (Character < 0x800) {
        Out[0] = static_cast<char>(0xC0 | (Character >> 6));
        Out[1] = static_cast<char>(0x80 | (Character & 0x3F));
        return 2;
    }
    Out[0] = static_cast<char>(0xE0 | (Character >> 12));
    Out[1] = static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
    Out[2] = static_cast<char>(0x80 | (Character & 0x3F));
    return 3;
}

} // namespace

// Sized once and written in place: no call in the loop that may throw, so none that needs
// Emscripten's exception trampolines.
std::string ToUtf8(std::string_view Text) {
    std::string utf8(Text.size() * 3, '\0');
    std::size_t length = 0;
    for (const char c : Text)
        length += EncodeUtf8(FromCodePage1252(static_cast<unsigned char>(c)), utf8.data() + length);
    utf8.resize(length);
    return utf8;
}

// Written in place, as ToUtf8 is.
std::string JsonString(std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::string utf8 = ToUtf8(Text);
    std::string json(utf8.size() * 6 + 2, '\0');
    std::size_t length = 0;
    json[length++] = '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json[length++] = '\\';
            json[length++] = c;
        } else if (byte < 0x20) {
            for (const char e : {'\\', 'u', '0', '0', Hex[byte >> 4], Hex[byte & 0xF]})
                json[length++] = e;
        } else {
            json[length++] = c;
        }
    }
    json[length++] = '"';
    json.resize(length);
    return json;
}

} // namespace vcl::web
