// A form whose native window cannot be made: under Wine with no display to show it on.

#include "Exceptions.h"
#include "TestForm.h"

#include <gtest/gtest.h>

namespace {

TEST(FailedWindow, LeavesNoComponentBehind) {
    TTestForm form(nullptr);
    EXPECT_THROW(form.LoadFromText("object TestForm: TTestForm\n  ClientWidth = 300\n"
                                   "  object Memo1: TMemo\n  end\n"
                                   "  object Button1: TButton\n  end\nend\n",
                                   "TEST"),
                 vcl::Exception);
    EXPECT_TRUE(form.Components().empty());
    EXPECT_EQ(form.Handle, nullptr);
}

} // namespace
