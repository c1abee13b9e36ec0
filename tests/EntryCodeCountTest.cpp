#include "EntryCodeCount.h"

#include <gtest/gtest.h>

namespace {

TEST(CountEntryCodes, CountsThreeHundredTwenty) {
    EXPECT_EQ(CountEntryCodes(), 320);
}

// Counted the way a person would: pick the digits instead of walking the numbers.
TEST(CountEntryCodes, AgreesWithCountingByDigits) {
    int byDigits = 0;
    for (int first = 1; first <= 9; ++first)
        for (int second = 0; second <= 9; ++second)
            for (int third = 1; third <= 9; third += 2)
                if (first != second && first != third && second != third)
                    ++byDigits;
    EXPECT_EQ(CountEntryCodes(), byDigits);
}

struct Candidate {
    int number;
    bool counted;
};

class IsEntryCodeTest : public testing::TestWithParam<Candidate> {};

TEST_P(IsEntryCodeTest, JudgesTheCandidate) {
    const auto [number, counted] = GetParam();
    EXPECT_EQ(IsEntryCode(number), counted) << number;
}

INSTANTIATE_TEST_SUITE_P(Candidates, IsEntryCodeTest,
                         testing::Values(
                             // odd with three different digits, a zero in the middle included
                             Candidate{103, true}, Candidate{105, true}, Candidate{123, true},
                             Candidate{135, true}, Candidate{987, true},
                             // first and third equal, or all three
                             Candidate{101, false}, Candidate{111, false}, Candidate{121, false},
                             Candidate{131, false}, Candidate{999, false},
                             // neighbouring digits equal
                             Candidate{113, false}, Candidate{133, false},
                             // even, with or without a repeated digit
                             Candidate{100, false}, Candidate{102, false}, Candidate{104, false},
                             Candidate{986, false}),
                         [](const testing::TestParamInfo<Candidate>& param) {
                             return std::to_string(param.param.number);
                         });

} // namespace
