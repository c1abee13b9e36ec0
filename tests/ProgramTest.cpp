// The program's window as the face runs it, on the recording backend.

#include "Recording.h"
#include "U_Quorvane.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using vcl::recording::Desktop;
using vcl::recording::NativeOf;
using vcl::recording::Record;

// Gives each test a freshly loaded and shown form. The order in SetUp matters: the recording is
// reset first, so that counts start from nothing, and the description is in place under TFORM1
// before the form is created.
class Program : public testing::Test {
protected:
    void SetUp() override {
        vcl::recording::Reset();
        std::ifstream file(QUORVANE_DESCRIPTION_FILE, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        Desktop().Resources["TFORM1"] = text.str();
        Application->Initialize();
        Application->CreateForm(Form1);
        Form1->Show();
    }
    void TearDown() override {
        // Form1 is a global pointer that outlives the test, so it is cleared after the delete and
        // does not point at a dead form until the next SetUp.
        delete Form1;
        Form1 = nullptr;
    }
};

TEST_F(Program, OpensCentredWithThePuzzleTakingTheKeyboard) {
    EXPECT_EQ(Record().Centred, std::vector<const TControl*>{Form1});
    EXPECT_EQ(Record().Focused, std::vector<const TControl*>{Form1->Memo1});
    EXPECT_TRUE(NativeOf(*Form1)->Visible);
    EXPECT_FALSE(NativeOf(*Form1->Memo2)->Visible);
}

TEST_F(Program, TheFooterIsALinkToTheAddressItsCaptionNames) {
    const vcl::recording::TRecordedControl& footer = *NativeOf(*Form1->StaticText1);
    EXPECT_EQ(footer.ClassName, "link");
    EXPECT_EQ(footer.Look.LinkAddress, "https://quorvane.example.org/");
    EXPECT_FALSE(footer.Look.TabStop);
    EXPECT_EQ(footer.Look.AccessibleName, Form1->StaticText1->Caption);
}

TEST_F(Program, TheFooterAsksTheDesktopToOpenItsPageForTheMainWindow) {
    Form1->StaticText1->Click();
    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(Record().Opened.size(), 1u);
    const vcl::recording::TOpenRequest& request = Record().Opened.front();
    EXPECT_EQ(request.File, "https://quorvane.example.org/");
    EXPECT_EQ(request.Owner, Form1->Handle) << "the window's, not the footer's";
    EXPECT_NE(request.Owner, Form1->StaticText1->Handle);
    EXPECT_FALSE(request.Parameters);
    EXPECT_FALSE(request.Directory);
    EXPECT_EQ(request.ShowCommand, 1) << "shown normally";
    EXPECT_TRUE(Record().Boxes.empty());
}

TEST_F(Program, SolvingShowsTheAnswerAndThenTheExplanation) {
    std::vector<bool> explanationShownUnderBox;
    // Runs while a box is up and notes whether the explanation shows at that moment, which the
    // record could not tell once the box has gone.
    Desktop().WhileBoxIsUp = [&](const vcl::recording::TBox&) {
        explanationShownUnderBox.push_back(NativeOf(*Form1->Memo2)->Visible);
    };
    // The second solve finds the explanation already revealed by the first, so the samples must
    // read false, then true.
    for (int solve = 0; solve < 2; ++solve)
        Form1->SolveBtn->Click();
    ASSERT_EQ(Record().Boxes.size(), 2u);
    for (const vcl::recording::TBox& box : Record().Boxes) {
        // The text and caption are the same for both solves: revealing the explanation does not
        // alter the message.
        EXPECT_EQ(box.Text,
                  "Between 100 and 999 I counted 320 odd numbers with no repeated digits.");
        EXPECT_EQ(box.Caption, "Quorvane");
        EXPECT_EQ(box.Owner, Form1);
        EXPECT_FALSE(box.Error);
    }
    EXPECT_EQ(explanationShownUnderBox, (std::vector{false, true}));
    EXPECT_TRUE(NativeOf(*Form1->Memo2)->Visible);
}

} // namespace
