#pragma once

#include <string>
#include <string_view>

namespace vcl {

// The Unicode character that a byte of a Windows code page 1252 text stands for; the five
// bytes the code page leaves unused stand for themselves, as Windows reads them.
char32_t FromCodePage1252(unsigned char Byte) noexcept;

// A code page 1252 text, as the library keeps its texts, in UTF-8.
std::string Utf8FromCodePage1252(std::string_view Text);

} // namespace vcl
