#include "core/CodePage1252.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage1252, ReadsEachByteAsWindowsDoes) {
    const std::pair<unsigned char, char32_t> table[] = {
        {0x00, 0x0000}, {0x41, U'A'},   {0x7F, 0x007F}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8A, 0x0160}, {0x93, 0x201C}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, character] : table)
        EXPECT_EQ(vcl::FromCodePage1252(byte), character) << "byte " << int{byte};
}

} // namespace
