#pragma once

namespace vcl {

// The Unicode character that a byte of a Windows code page 1252 text stands for; the five
// bytes the code page leaves unused stand for themselves, as Windows reads them.
char32_t FromCodePage1252(unsigned char Byte) noexcept;

} // namespace vcl
