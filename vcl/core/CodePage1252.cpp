#include "CodePage1252.h"

#include <array>

namespace vcl {

namespace {

// Where code page 1252 differs from Latin-1: 0x80 to 0x9F. Zero marks an unused code. Held as
// the char32_t handed out, so that no conversion between character types is made.
constexpr std::array<char32_t, 32> High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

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

char32_t FromCodePage1252(unsigned char Byte) noexcept {
    const char32_t high = Byte >= 0x80 && Byte < 0xA0 ? High[Byte - 0x80u] : 0;
    return high ? high : char32_t{Byte};
}

// Sized once and written in place: no call in the loop that may throw, so none that needs
// Emscripten's exception trampolines.
std::string Utf8FromCodePage1252(std::string_view Text) {
    std::string utf8(Text.size() * 3, '\0');
    std::size_t length = 0;
    for (const char c : Text)
        length += EncodeUtf8(FromCodePage1252(static_cast<unsigned char>(c)), utf8.data() + length);
    utf8.resize(length);
    return utf8;
}

} // namespace vcl
