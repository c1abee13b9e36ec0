/*
 * Checks the application object, its message boxes, the ownership of components and ShellExecuteA
 * by what they leave in the recording desktop. The fixture resets the recording, initializes
 * Application and then stores a form description under TTESTFORM, the resource that CreateForm
 * loads a TTestForm from. Application is shared by the tests, so those that create forms also
 * delete them. The test of component ownership needs none of this and stands outside the fixture.
 */
#include "RecordedForm.h"

#include <cstdint>

namespace {

using vcl::recording::Desktop;
using vcl::recording::Record;

class ApplicationObject : public testing::Test {
protected:
    void SetUp() override {
        vcl::recording::Reset();
        Application->Initialize();
        // The one setting given ties Button1 to its handler, without which the clicks in
        // HandlerErrors would reach nothing.
        Desktop().Resources["TTESTFORM"] = TestFormText("", "", "    OnClick = Button1Click\n");
    }
};

// The second form is still alive when the first is deleted, yet it does not move up: MainForm
// becomes null.
TEST_F(ApplicationObject, TheFirstFormIsTheMainOneUntilItIsFreed) {
    TTestForm* first = nullptr;
    TTestForm* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm, first);
    delete first;
    EXPECT_EQ(Application->MainForm, nullptr) << "a freed main form is no longer the main one";
    delete second;
}

// TTestForm has no property Colour, so the load fails inside CreateForm. The caller's variable,
// MainForm and the list of components must all be as they were, with no half-loaded form left
// behind.
TEST_F(ApplicationObject, AFormWhoseDescriptionFailsIsNotKept) {
    Desktop().Resources["TTESTFORM"] = "object TestForm: TTestForm\n  Colour = 5\nend\n";
    TTestForm* form = nullptr;
    EXPECT_THROW(Application->CreateForm(form), EReadError);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm, nullptr);
    EXPECT_TRUE(Application->Components().empty());
}

// The other form is closed first, while the count of quits is still 0, so that the single quit can
// come only from the main form. Closing hides a form without freeing it, hence the deletes at the
// end.
TEST_F(ApplicationObject, ClosingTheMainFormEndsTheLoopAndAnotherOnlyHidesIt) {
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    other->Show();
    other->Close();
    EXPECT_FALSE(other->Visible);
    EXPECT_EQ(Record().Quits, 0);
    main->Show();
    main->Close();
    EXPECT_FALSE(main->Visible);
    EXPECT_EQ(Record().Quits, 1);
    delete other;
    delete main;
}

// Each handler's failures, in the order of its clicks (null: it succeeds).
struct ClickCase {
    const char* label;
    std::vector<const char*> failures;
};

class HandlerErrors : public ApplicationObject, public testing::WithParamInterface<ClickCase> {};

TEST_P(HandlerErrors, ShowOneErrorBoxEachAndTheProgramGoesOn) {
    TTestForm* form = nullptr;
    Application->CreateForm(form);
    std::vector<std::string> expected;
    for (const char* failure : GetParam().failures) {
        // Set before each click, null included, so that a failure does not carry over into the
        // next click.
        form->ClickFailure = failure;
        form->Button1->Click();
        if (failure)
            expected.push_back(failure);
    }
    // Failed clicks count too: EveryOther makes three clicks but expects two boxes.
    EXPECT_EQ(form->Clicks, static_cast<int>(GetParam().failures.size()));
    std::vector<std::string> shown;
    for (const vcl::recording::TBox& box : Record().Boxes) {
        EXPECT_TRUE(box.Error);
        EXPECT_EQ(box.Owner, form) << "owned by the main form";
        EXPECT_EQ(box.Caption, Application->Title);
        shown.push_back(box.Text);
    }
    EXPECT_EQ(shown, expected);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Clicks, HandlerErrors,
                         testing::Values(ClickCase{"None", {nullptr, nullptr}},
                                         ClickCase{"One", {"it broke"}},
                                         ClickCase{"EveryOther", {"first", nullptr, "second"}}),
                         [](const testing::TestParamInfo<ClickCase>& param) {
                             return param.param.label;
                         });

TEST_F(ApplicationObject, AMessageBoxIsCaptionedWithTheTitleAndOwnedByTheMainForm) {
    TTestForm* form = nullptr;
    Application->CreateForm(form);
    ShowMessage("Between 1 and 2");
    // Asserted rather than expected, because the lines below index the first box.
    ASSERT_EQ(Record().Boxes.size(), 1u);
    EXPECT_EQ(Record().Boxes[0].Text, "Between 1 and 2");
    EXPECT_EQ(Record().Boxes[0].Caption, "Quorvane") << "the executable's name";
    EXPECT_EQ(Record().Boxes[0].Owner, form);
    EXPECT_FALSE(Record().Boxes[0].Error);
    delete form;
}

// Components that note when they are freed.
class TNoted : public TComponent {
public:
    TNoted(TComponent* AOwner, std::string AName, std::vector<std::string>& AFreed)
        : TComponent(AOwner), freed(AFreed) {
        // Name belongs to the base class, so it cannot be set in the initializer list.
        Name = std::move(AName);
    }
    ~TNoted() override { freed.push_back(Name); }
    std::string_view ClassName() const override { return "TNoted"; }

private:
    // Held by reference and written to by the destructor, so the vector must outlive the
    // components that share it.
    std::vector<std::string>& freed;
};

// Deleting B notes B, then B1 which it owns, and leaves A and C with the owner. Deleting the owner
// then notes Owner, C and A, newest first.
TEST(Components, TheOwnerFreesTheNewestFirstAndAFreedOneLeavesItsOwner) {
    std::vector<std::string> freed;
    auto* owner = new TNoted(nullptr, "Owner", freed);
    new TNoted(owner, "A", freed);
    auto* b = new TNoted(owner, "B", freed);
    new TNoted(b, "B1", freed);
    new TNoted(owner, "C", freed);
    delete b;
    EXPECT_EQ(owner->Components().size(), 2u);
    EXPECT_EQ(owner->FindComponent("B"), nullptr);
    delete owner;
    // Each notes its freeing before its own components go.
    EXPECT_EQ(freed, (std::vector<std::string>{"B", "B1", "Owner", "C", "A"}));
}

struct ShellCase {
    const char* label;
    const char* operation;
    const char* file;
    // Both the result expected of the call and whether a request is to be recorded.
    bool taken;
};

class Shell : public ApplicationObject, public testing::WithParamInterface<ShellCase> {};

TEST_P(Shell, OnlyOpeningReachesTheDesktop) {
    const ShellCase& shell = GetParam();
    // An arbitrary non-null handle; the test does no more than compare it with the recorded one.
    auto* owner = reinterpret_cast<HWND>(std::uintptr_t{42});
    EXPECT_EQ(ShellExecuteA(owner, shell.operation, shell.file, nullptr, nullptr, SW_SHOWNORMAL),
              shell.taken);
    // A refused request must leave no record as well as return false. The assertion also guards
    // the indexing below.
    ASSERT_EQ(Record().Opened.size(), shell.taken ? 1u : 0u);
    if (shell.taken) {
        EXPECT_EQ(Record().Opened[0].File, shell.file);
        EXPECT_EQ(Record().Opened[0].Owner, owner);
        // The value of SW_SHOWNORMAL.
        EXPECT_EQ(Record().Opened[0].ShowCommand, 1);
    }
}

// A null operation means the default verb and is taken as opening. The case without a file is
// refused although its verb is right; its null file is never compared, since the comparisons run
// for taken requests alone.
INSTANTIATE_TEST_SUITE_P(
    Requests, Shell,
    testing::Values(ShellCase{"Open", "open", "https://example.org/", true},
                    ShellCase{"TheDefaultVerb", nullptr, "https://example.org/", true},
                    ShellCase{"Print", "print", "https://example.org/", false},
                    ShellCase{"RunAsAdministrator", "runas", "https://example.org/", false},
                    ShellCase{"Explore", "explore", "/", false},
                    ShellCase{"NoFile", "open", nullptr, false}),
    [](const testing::TestParamInfo<ShellCase>& param) { return param.param.label; });

} // namespace
