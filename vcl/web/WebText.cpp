/*
 * Converts code page 1252 text to UTF-8, and escapes that as quoted JSON strings.
 */
#include "WebText.h"

#include "CodePage1252.h"

namespace vcl::web {

std::string ToUtf8(std::string_view Text) {
    return Utf8FromCodePage1252(Text);
}

// Written in place, as ToUtf8 is.
std::string JsonString(std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::string utf8 = ToUtf8(Text);
    // Room for the worst case, six characters for each byte and two quotes; the final resize cuts
    // the excess.
    std::string json(utf8.size() * 6 + 2, '\0');
    std::size_t length = 0;
    json[length++] = '"';
    for (const char c : utf8) {
        // Unsigned, or a signed char's bytes from 0x80 up would pass for control characters below.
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
