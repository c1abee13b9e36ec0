#include "WebText.h"

#include "core/CodePage1252.h"

namespace vcl::web {

std::string ToUtf8(std::string_view Text) {
    std::string utf8;
    utf8.reserve(Text.size());
    for (const char c : Text) {
        const char32_t character = FromCodePage1252(static_cast<unsigned char>(c));
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
        } else if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return utf8;
}

} // namespace vcl::web
