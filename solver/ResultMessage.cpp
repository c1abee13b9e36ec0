/*
 * Joins the count, written in decimal, to two fixed pieces of text, with room for the whole
 * sentence reserved beforehand.
 */
#include "ResultMessage.h"

#include <charconv>
#include <string_view>

std::string ResultMessage(int count) {
    constexpr std::string_view before = "Between 100 and 999 I counted ";
    constexpr std::string_view after = " odd numbers with no repeated digits.";
    // A 32-bit int takes at most 11 characters, sign included, so the conversion cannot run out of
    // room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;

    std::string message;
    message.reserve(before.size() + static_cast<std::size_t>(end - digits) + after.size());
    message.append(before).append(digits, end).append(after);
    return message;
}
