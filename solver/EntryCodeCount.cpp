/*
 * Tries the numbers one by one, writing each odd one out in decimal and comparing its digits in
 * pairs.
 */
#include "EntryCodeCount.h"

#include <charconv>

bool IsEntryCode(int n) {
    if (n % 2 != 1)
        return false;
    // Exactly three characters must come out: 1001 does not fit and gives an error, 57 ends early,
    // and both are refused.
    char digits[3];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
    if (error != std::errc{} || end != digits + sizeof digits)
        return false;
    return digits[1] != digits[0] && digits[0] != digits[2] && digits[1] != digits[2];
}

int CountEntryCodes() {
    int count = 0;
    for (int n = 100; n < 1000; ++n)
        if (IsEntryCode(n))
            ++count;
    return count;
}
