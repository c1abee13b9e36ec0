/*
 * Checks the TNativeLook that a control hands to the native side, and the table by which a backend
 * finds its class for a control. The form tests put settings into a description with TestFormText,
 * load it, and read the look back from the recorded native of the control. FooterLook covers what
 * has to be worked out, such as colours, font heights and links; WhatIsShown and the form's own
 * test cover names, contents and places. The last test looks classes up in a small table of its
 * own and loads no description.
 */
#include "NativeClasses.h"
#include "RecordedForm.h"
#include "core/SystemColors.h"

namespace {

using vcl::recording::NativeOf;

// The look the face hands the backend for the footer of a form, from its settings.
struct LookCase {
    const char* label;
    // Lines for the form itself, indented by two spaces; the footer's, below, go inside its object
    // and are indented by four. Both end with a line break, as they are pasted into the text
    // unchanged.
    std::string formSettings;
    std::string footerSettings;
    TNativeLook expected;
};

class FooterLook : public RecordedForm, public testing::WithParamInterface<LookCase> {};

// The fields are compared one by one, so a failure names the one that differs. Caption, lines and
// bounds are not looked at here; WhatIsShown does that.
TEST_P(FooterLook, IsDecidedInTheFace) {
    const LookCase& look = GetParam();
    Load(TestFormText(look.formSettings, "", "",
                      "  object Footer: TStaticText\n" + look.footerSettings + "  end\n"));
    const TNativeLook& made = NativeOf(Control("Footer"))->Look;
    EXPECT_EQ(made.Background, look.expected.Background);
    EXPECT_EQ(made.FillsBackground, look.expected.FillsBackground);
    EXPECT_EQ(made.Font, look.expected.Font);
    EXPECT_EQ(made.AccessibleName, look.expected.AccessibleName);
    EXPECT_EQ(made.LinkAddress, look.expected.LinkAddress);
    EXPECT_EQ(made.Alignment, look.expected.Alignment);
    EXPECT_EQ(made.TabStop, look.expected.TabStop);
    // The footer is the last object of the description, so its native is the last one recorded.
    // Its kind follows from the address: with one it is made as a link, without one as plain text.
    EXPECT_EQ(vcl::recording::Record().Natives.back().ClassName,
              look.expected.LinkAddress.empty() ? "text" : "link");
}

// What every case has unless it says otherwise: the form's font (14 pixels, the window's
// text colour), the form's face colour showing through, no link, named by its caption.
TNativeLook Plain(const std::string& Caption) {
    TNativeLook look;
    look.Background = ClassicSystemColor(clBtnFace);
    // Background still holds the colour that the footer is seen against, although the footer does
    // not paint it.
    look.FillsBackground = false;
    look.Font = {"Tahoma", 14, ClassicSystemColor(clWindowText), DEFAULT_CHARSET, {}};
    look.TabStop = false;
    look.AccessibleName = Caption;
    return look;
}

// Lets a case state just what its settings change. Change gets a finished plain look by reference,
// so it can also replace what Caption has set, as the case with its own accessible name does.
template <class TChange> TNativeLook PlainWith(const std::string& Caption, TChange Change) {
    TNativeLook look = Plain(Caption);
    Change(look);
    return look;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FooterLook,
    testing::Values(
        LookCase{"Plain", "", "    Caption = 'Hello'\n", Plain("Hello")},
        LookCase{"FollowsTheFormsColour", "  Color = 12345\n", "",
                 PlainWith("", [](TNativeLook& l) { l.Background = 12345; })},
        LookCase{"AColourOfItsOwnEndsFollowing", "  Color = 12345\n", "    Color = 255\n",
                 PlainWith("",
                           [](TNativeLook& l) {
                               l.Background = 255;
                               // With a colour of its own the footer must paint its background, or
                               // the form's 12345 would show through instead of 255.
                               l.FillsBackground = true;
                           })},
        LookCase{"ParentColorGivenAfterwardsFollowsAgain", "  Color = 12345\n",
                 "    Color = 255\n    ParentColor = True\n",
                 PlainWith("", [](TNativeLook& l) { l.Background = 12345; })},
        LookCase{"ItsOwnAccessibleName", "", "    Caption = 'Hello'\n    AccessibleName = 'Hi'\n",
                 PlainWith("Hello", [](TNativeLook& l) { l.AccessibleName = "Hi"; })},
        LookCase{
            "ANegativeFontHeightIsTheCharacters", "",
            "    Font.Height = -20\n    Font.Name = 'Arial'\n    Font.Color = clBlue\n"
            "    Font.Style = [fsBold, fsUnderline]\n",
            PlainWith("",
                      [](TNativeLook& l) {
                          // A height of -20 is that of the characters themselves, so it is taken
                          // as 20 with nothing subtracted. The character set is not among the
                          // settings and keeps its default.
                          l.Font = {"Arial", 20, clBlue, DEFAULT_CHARSET, {fsBold, fsUnderline}};
                      })},
        // The recording desktop's cell is 8/7 of the characters: 16 of 18 are the characters'.
        LookCase{"APositiveFontHeightLeavesTheLeadingOut", "", "    Font.Height = 16\n",
                 PlainWith("", [](TNativeLook& l) { l.Font.PixelHeight = 16 * 16 / 18; })},
        LookCase{"APositiveFontHeightOfOne", "", "    Font.Height = 1\n",
                 PlainWith("", [](TNativeLook& l) { l.Font.PixelHeight = 1; })},
        LookCase{"TheFormsPositiveHeightToo", "  Font.Height = 8\n  TextHeight = 8\n", "",
                 PlainWith("", [](TNativeLook& l) { l.Font.PixelHeight = 8 * 8 / 9; })},
        LookCase{"Centred", "", "    Alignment = taCenter\n",
                 PlainWith("", [](TNativeLook& l) { l.Alignment = taCenter; })},
        LookCase{"RightJustified", "", "    Alignment = taRightJustify\n",
                 PlainWith("", [](TNativeLook& l) { l.Alignment = taRightJustify; })},
        LookCase{"ALinkToTheAddressItNames", "",
                 "    Caption = 'Ours, https://example.org/ since 2026'\n"
                 "    OnClick = Button1Click\n",
                 PlainWith("Ours, https://example.org/ since 2026",
                           [](TNativeLook& l) { l.LinkAddress = "https://example.org/"; })},
        LookCase{"ThePlainWebsAddressAtTheEnd", "",
                 "    Caption = 'See http://example.org/a?b=c'\n    OnClick = Button1Click\n",
                 PlainWith("See http://example.org/a?b=c",
                           [](TNativeLook& l) { l.LinkAddress = "http://example.org/a?b=c"; })},
        LookCase{"TheFirstOfTwoAddresses", "",
                 "    Caption = 'http://one.example/ or https://two.example/'\n"
                 "    OnClick = Button1Click\n",
                 PlainWith("http://one.example/ or https://two.example/",
                           [](TNativeLook& l) { l.LinkAddress = "http://one.example/"; })},
        LookCase{"NoLinkWhereAClickDoesNothing", "", "    Caption = 'Ours, https://example.org/'\n",
                 Plain("Ours, https://example.org/")},
        LookCase{"NoLinkWithoutAnAddress", "",
                 "    Caption = 'Ours, example.org'\n    OnClick = Button1Click\n",
                 Plain("Ours, example.org")}),
    [](const testing::TestParamInfo<LookCase>& param) { return param.param.label; });

// Three outcomes in turn: Button1 has only a caption, so that is its name; Memo1 has neither and
// gets an empty name; Memo3 has a name of its own.
TEST_F(RecordedForm, NamesAControlByItsCaptionWhereItHasNoNameOfItsOwn) {
    Load(TestFormText("", "", "    Caption = 'Go'\n",
                      "  object Memo3: TMemo\n    AccessibleName = 'Puzzle'\n  end\n"));
    EXPECT_EQ(NativeOf(Control("Button1"))->Look.AccessibleName, "Go");
    EXPECT_EQ(NativeOf(Control("Memo1"))->Look.AccessibleName, "") << "a memo has no caption";
    EXPECT_EQ(NativeOf(Control("Memo3"))->Look.AccessibleName, "Puzzle");
}

// What the backend is told of each control, besides how it looks: all it shows and where, so
// that it reads nothing of the face's objects.
struct ShownCase {
    // Serves three ends: the control to look up, the name expected in its look, and the name of
    // the test case, which has to be unique.
    const char* name;
    std::string className, caption;
    std::vector<std::string> lines;
    // Left, top, width and height, in this order.
    std::array<int, 4> bounds;
    bool visible;
};

class WhatIsShown : public RecordedForm, public testing::WithParamInterface<ShownCase> {};

// One description holds the three controls, with different numbers for each, so that a mixed-up
// control or side would show. The empty line in the memo must survive, and the two parts of the
// button's caption must arrive joined. AutoSize is off so that the note keeps the 9 x 30 it is
// given. The button is hidden and yet has a native whose look can be read.
TEST_P(WhatIsShown, ComesInTheLook) {
    const ShownCase& shown = GetParam();
    Load(TestFormText("",
                      "    Left = 10\n    Top = 20\n    Width = 50\n    Height = 60\n"
                      "    Lines.Strings = (\n      'one'\n      ''\n      'three')\n",
                      "    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
                      "    Caption = 'Go' + ' on'\n    Visible = False\n",
                      "  object Note: TStaticText\n    Caption = 'A note'\n    Left = 7\n"
                      "    Top = 8\n    Width = 9\n    Height = 30\n    AutoSize = False\n"
                      "  end\n"));
    const TNativeLook& look = NativeOf(Control(shown.name))->Look;
    EXPECT_EQ(look.Name, shown.name);
    EXPECT_EQ(look.ClassName, shown.className);
    EXPECT_EQ(look.Caption, shown.caption);
    EXPECT_EQ(look.Lines, shown.lines);
    // Gathered into an array so that one comparison covers the four sides and a failure prints
    // them together.
    EXPECT_EQ(
        (std::array{look.Bounds.Left, look.Bounds.Top, look.Bounds.Width, look.Bounds.Height}),
        shown.bounds);
    EXPECT_EQ(look.Visible, shown.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WhatIsShown,
    testing::Values(ShownCase{"Memo1", "TMemo", "", {"one", "", "three"}, {10, 20, 50, 60}, true},
                    ShownCase{"Button1", "TButton", "Go on", {}, {1, 2, 3, 4}, false},
                    ShownCase{"Note", "TStaticText", "A note", {}, {7, 8, 9, 30}, true}),
    [](const testing::TestParamInfo<ShownCase>& param) { return param.param.name; });

// #39 is the character with code 39, an apostrophe, written outside the quotes: 'Puz'#39'zle'
// reads as Puz'zle.
TEST_F(RecordedForm, TheFormsLookCarriesItsCaptionAndClientArea) {
    Load(TestFormText("  Caption = 'Puz'#39'zle'\n  Left = 5\n  Top = 6\n", "", ""));
    const TNativeLook& look = NativeOf(*form)->Look;
    EXPECT_EQ(look.Name, "TestForm");
    EXPECT_EQ(look.ClassName, "TTestForm");
    EXPECT_EQ(look.Caption, "Puz'zle");
    EXPECT_EQ(
        (std::array{look.Bounds.Left, look.Bounds.Top, look.Bounds.Width, look.Bounds.Height}),
        (std::array{5, 6, 400, 300}))
        << "where its window goes, and its client area's size";
    EXPECT_FALSE(look.Visible) << "a form is made hidden";
}

// Fills the place of the making function in the table below; the test looks entries up and never
// calls it.
void MakeNothing(const TNativeControl&) {}

// A backend's table is checked against the classes a description may create.
TEST(NativeClasses, AClassABackendDoesNotKnowIsAnError) {
    // Constant, so that the static_assert below can examine it while compiling. It has entries for
    // memos and static texts but leaves TButton out on purpose.
    constexpr std::array withoutButtons{TNativeClass<void()>{TMemo::StaticClassName, MakeNothing},
                                        TNativeClass<void()>{"TStaticText", MakeNothing}};
    // The gap is noticed at compile time, which lets a backend check its own table in the same way
    // before it ever runs.
    static_assert(!CoversControlClasses(withoutButtons), "a table without a button covers");
    TButton button(nullptr);
    // The name appears in brackets in the error message, so that the control at fault can be
    // found.
    button.Name = "Button7";
    try {
        NativeClassOf(withoutButtons, TNativeControl{&button, button.Look()}, "test");
        FAIL() << "a button was made";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(),
                     "the test backend has no native control for a TButton (Button7)");
    }
    // A class that is in the table is found, and the result refers to the entry itself: its
    // address is that of the second element, not of a copy.
    TStaticText text(nullptr);
    EXPECT_EQ(&NativeClassOf(withoutButtons, TNativeControl{&text, text.Look()}, "test"),
              &withoutButtons[1]);
}

} // namespace
