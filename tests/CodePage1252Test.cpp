/*
 * Checks the conversion from code page 1252 at two levels, a single byte to its character and a
 * whole text to UTF-8. A few picked values come first, then a table that also builds one long text
 * from its own rows, and last short texts whose characters differ in length.
 */
#include "core/CodePage1252.h"
#include "CodePage1252Table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(CodePage1252, ReadsEachByteAsWindowsDoes) {
    // Picked at the edges: 0x7F and 0xA0 keep their number, while 0x80 just after the first
    // becomes 0x20AC.
    const std::pair<unsigned char, char32_t> table[] = {
        {0x00, 0x0000}, {0x41, U'A'},   {0x7F, 0x007F}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8A, 0x0160}, {0x93, 0x201C}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, character] : table)
        EXPECT_EQ(vcl::FromCodePage1252(byte), character) << "byte " << int{byte};
}

// Every byte, 0x80 to 0x9F above all, against a table from outside the library's own.
TEST(CodePage1252, ReadsEveryByteAsPythonsCodec) {
    std::string text, utf8;
    for (const auto& [byte, character, expectedUtf8] : PythonCodePage1252) {
        EXPECT_EQ(vcl::FromCodePage1252(byte), character) << "byte " << int{byte};
        EXPECT_EQ(vcl::Utf8FromCodePage1252(std::string(1, static_cast<char>(byte))), expectedUtf8)
            << "byte " << int{byte};
        text += static_cast<char>(byte);
        utf8 += expectedUtf8;
    }
    EXPECT_EQ(vcl::Utf8FromCodePage1252(text), utf8) << "all of them in one text";
}

// One, two and three bytes of UTF-8 a character, the unused codes as themselves.
TEST(CodePage1252, TextsInUtf8) {
    // The explicit length 3 keeps the zero byte, where a view of a bare literal would end.
    const std::pair<std::string_view, std::string_view> table[] = {
        {"", ""},
        {"you\x92ll", "you\xE2\x80\x99ll"},
        {"caf\xE9 \x80\x81", "caf\xC3\xA9 \xE2\x82\xAC\xC2\x81"},
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
    };
    for (const auto& [text, utf8] : table)
        EXPECT_EQ(vcl::Utf8FromCodePage1252(text), utf8) << text;
}

} // namespace
