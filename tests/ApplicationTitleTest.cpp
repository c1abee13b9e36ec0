/*
 * Checks how a title is made from the executable's path: the folders go, the rest is cut at its
 * first full stop, and the letters after the first become lower case.
 */
#include "core/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* label;
    const char* executable;
    const char* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, ComesFromTheExecutablesName) {
    EXPECT_EQ(vcl::ApplicationTitleFrom(GetParam().executable), GetParam().title);
}

// The order matters: cutting at the full stop before dropping the folders would end
// /home/user/v1.2/quorvane inside v1.2. QUORVANE.EXE becomes QUORVANE, then Quorvane; quorvane
// keeps its small first letter.
INSTANTIATE_TEST_SUITE_P(
    Executables, ApplicationTitleTest,
    testing::Values(TitleCase{"Plain", "Quorvane", "Quorvane"},
                    TitleCase{"UpperCaseWithExtension", "QUORVANE.EXE", "Quorvane"},
                    TitleCase{"FirstLetterKept", "quorvane", "quorvane"},
                    TitleCase{"FirstFullStop", "My.App.exe", "My"},
                    TitleCase{"UnixFolders", "/opt/games/bin/QuorVane", "Quorvane"},
                    TitleCase{"WindowsFolders", "C:\\Program Files\\Quorvane\\Quorvane.exe",
                              "Quorvane"},
                    TitleCase{"FolderWithFullStop", "/home/user/v1.2/quorvane", "quorvane"},
                    TitleCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<TitleCase>& param) { return param.param.label; });

} // namespace
