/*
 * Checks the sentence ResultMessage builds for several counts, comparing it whole.
 */
#include "ResultMessage.h"

#include <gtest/gtest.h>

namespace {

struct Wording {
    int count;
    const char* sentence;
};

class ResultMessageTest : public testing::TestWithParam<Wording> {};

TEST_P(ResultMessageTest, WordsTheCount) {
    EXPECT_EQ(ResultMessage(GetParam().count), GetParam().sentence);
}

// The plural wording stays for 0, and 1000 gets no thousands separator. Test names are made from
// the counts, so a count may appear once and must not be negative.
INSTANTIATE_TEST_SUITE_P(
    Counts, ResultMessageTest,
    testing::Values(
        Wording{320, "Between 100 and 999 I counted 320 odd numbers with no repeated digits."},
        Wording{0, "Between 100 and 999 I counted 0 odd numbers with no repeated digits."},
        Wording{7, "Between 100 and 999 I counted 7 odd numbers with no repeated digits."},
        Wording{1000, "Between 100 and 999 I counted 1000 odd numbers with no repeated digits."}),
    [](const testing::TestParamInfo<Wording>& param) { return std::to_string(param.param.count); });

} // namespace
