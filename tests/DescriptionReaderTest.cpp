/*
 * Tests the two steps from a window's description to a filled form: ParseDescription turns the
 * text into a tree of objects and typed values, and LoadDescription creates the controls, sets
 * their properties and binds fields and handlers. Cases about how a single value is written go to
 * the parser alone, so they need no complete form. Cases of broken descriptions go through the
 * form's LoadFromText, which reports faults of both steps. The small texts are built around fixed
 * lines, so the line a message must name can be counted by hand.
 */
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "TestForm.h"
#include "core/Description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view ValidDescription = R"(object TestForm: TTestForm
  Caption = 'It''s a test'
  ClientWidth = 300
  Font.Height = -14
  Font.Name = 'Arial'
  object Memo1: TMemo
    Color = 14548991
    Font.Style = [fsBold, fsUnderline]
    Lines.Strings = (
      'first line '
      ''
      'says "hi"'#33
      'joined ' +
      'across lines')
  end
  object Button1: TButton
    Font.Height = -30
    ParentFont = True
    Left = -5
    Caption = 'Go'
    Visible = False
    OnClick = Button1Click
  end
end
)";

TEST(DescriptionReader, ReadsTextsNumbersSetsAndLists) {
    const TDescriptionObject root = ParseDescription(ValidDescription, "TEST");
    EXPECT_EQ(root.Name, "TestForm");
    EXPECT_EQ(root.ClassName, "TTestForm");
    ASSERT_EQ(root.Children.size(), 2u);
    // Properties keep the order of the text, with a dotted name as a single entry: 0 is Caption, 1
    // is ClientWidth and 2 is Font.Height. The doubled quote in the text stands for one.
    EXPECT_EQ(root.Properties[0].Value, TDescriptionValue(std::string("It's a test")));
    EXPECT_EQ(root.Properties[2].Value, TDescriptionValue(std::int32_t{-14}));

    const TDescriptionObject& memo = root.Children[0];
    EXPECT_EQ(memo.Line, 6);
    EXPECT_EQ(memo.Properties[1].Value,
              TDescriptionValue(TIdentifierSet{{"fsBold", "fsUnderline"}}));
    // Five lines make four items. A line break alone parts two items, a '+' before it joins them,
    // and #33 adds an exclamation mark to the text it touches. The empty text counts as an item
    // too.
    EXPECT_EQ(memo.Properties[2].Value,
              TDescriptionValue(
                  TStringListValue{{"first line ", "", "says \"hi\"!", "joined across lines"}}));
}

TEST(DescriptionReader, CreatesFillsAndBindsTheForm) {
    TTestForm form(nullptr);
    // The name "TEST" goes to both steps because either can refuse the description, and messages
    // start with it.
    LoadDescription(form, form.Published(), ControlClasses(),
                    ParseDescription(ValidDescription, "TEST"), "TEST");

    EXPECT_EQ(form.Name, "TestForm");
    EXPECT_EQ(form.Caption, "It's a test");
    EXPECT_EQ(form.ClientWidth, 300);
    ASSERT_NE(form.Memo1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    // The owner frees a component and the parent shows it; for a control placed directly in the
    // form, the form is both.
    EXPECT_EQ(form.Memo1->Owner(), &form);
    EXPECT_EQ(form.Memo1->Parent(), &form);
    EXPECT_EQ(form.Memo1->Color, 14548991);
    EXPECT_TRUE(form.Memo1->Font.Style.Contains(fsUnderline));
    // The text never sets ParentFont for the memo: giving it a Font.Style is enough to part its
    // font from the form's.
    EXPECT_FALSE(form.Memo1->ParentFont);
    EXPECT_EQ(form.Memo1->Font.Name, "Arial") << "an own font starts from the parent's";
    EXPECT_TRUE(form.Button1->ParentFont);
    // Properties take effect in the order written: Font.Height = -30 gives the button its own
    // font, then ParentFont = True replaces that with the form's, at -14. In the other order the
    // button would keep -30.
    EXPECT_EQ(form.Button1->Font.Height, -14) << "ParentFont = True takes the parent's again";
    EXPECT_EQ(form.Button1->Left, -5);
    EXPECT_FALSE(form.Button1->Visible);

    // The description gives the handler only by name, so a click is what proves that Button1Click
    // was bound to this form and receives the button as its sender.
    form.Button1->Click();
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_EQ(form.LastSender, form.Button1);
}

TEST(DescriptionReader, FreesWhatItMadeWhenTheDescriptionFails) {
    TTestForm form(nullptr);
    EXPECT_THROW(form.LoadFromText(R"(object TestForm: TTestForm
  object Memo1: TMemo
  end
  object Button1: TButton
    Colour = 5
  end
end)",
                                   "TEST"),
                 EReadError);
    // The form must be as it was before the attempt: no component left in its list, and no window
    // made for it.
    EXPECT_TRUE(form.Components().empty());
    EXPECT_EQ(form.Handle, nullptr);
}

// One way of writing a text in pieces. The label becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct ContinuedText {
    const char* label;
    // What follows "Caption = " in the description, line breaks included.
    std::string value;
    // The single text the pieces must give.
    std::string text;
};

// GoogleTest finds this function by the type of its argument and prints a case with it; otherwise
// it would show the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const ContinuedText& Case, std::ostream* Out) {
    *Out << Case.value;
}

class ContinuedTextTest : public testing::TestWithParam<ContinuedText> {};

// A text written in pieces reads as one, wherever its '+' stands between them.
TEST_P(ContinuedTextTest, JoinsThePieces) {
    // Tag follows so that a reader which goes on to the next line in search of a '+' is also shown
    // to stop in time: it must neither swallow the property nor lose it.
    const TDescriptionObject root = ParseDescription(
        "object TestForm: TTestForm\n  Caption = " + GetParam().value + "\n  Tag = 1\nend\n",
        "TEST");
    ASSERT_EQ(root.Properties.size(), 2u);
    EXPECT_EQ(root.Properties[0].Value, TDescriptionValue(GetParam().text));
    EXPECT_EQ(root.Properties[1].Name, "Tag") << "the next property after the text";
}

// A code such as #39 is a piece like a quoted one, so 'it'#39's' is "it", an apostrophe and "s".
// In the case with tabs, #100 is the letter d between 'c' and 'e', which gives "cde".
INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuedTextTest,
    testing::Values(
        ContinuedText{"Adjoining", "'it'#39's'", "it's"},
        ContinuedText{"PlusOnTheLine", "'one ' + 'line'", "one line"},
        ContinuedText{"PlusAtTheEndOfTheLine", "'end ' +\n    'of line'", "end of line"},
        ContinuedText{"PlusAtTheStartOfTheNextLine", "'start '\n    + 'of line'", "start of line"},
        ContinuedText{"PlusAloneOnALine", "'a'\n    +\n    'b'", "ab"},
        ContinuedText{"TabsAndWindowsLineBreaks", "'c'\t\r\n\t+ #100\r\n\t+ 'e'", "cde"},
        ContinuedText{"CodesAtTheStartOfTheNextLine", "#72#105\n    + #33", "Hi!"}),
    [](const testing::TestParamInfo<ContinuedText>& param) { return param.param.label; });

// A number as written and what it must be read as; the written form is never empty, since the test
// looks at its first character.
struct WrittenNumber {
    const char* label;
    std::string written;
    std::optional<std::int32_t> value; // none: refused as too large
};

[[maybe_unused]] void PrintTo(const WrittenNumber& Case, std::ostream* Out) {
    *Out << Case.written;
}

class WrittenNumberTest : public testing::TestWithParam<WrittenNumber> {};

// A whole number is read as far as 32 bits go, on either side, and no further.
TEST_P(WrittenNumberTest, IsReadOrRefused) {
    const std::string text =
        "object TestForm: TTestForm\n  Left = " + GetParam().written + "\nend\n";
    // This asks whether a value is expected, not whether it is nonzero, so the cases for 0 and -0
    // come this way too.
    if (const std::optional<std::int32_t> value = GetParam().value) {
        const TDescriptionObject root = ParseDescription(text, "TEST");
        ASSERT_EQ(root.Properties.size(), 1u);
        EXPECT_EQ(root.Properties[0].Value, TDescriptionValue(*value));
    } else {
        // The message leaves out a plus sign but keeps a minus: +2147483648 is reported as
        // 2147483648, and -2147483649 as it stands.
        std::string digits = GetParam().written;
        if (digits.front() == '+')
            digits.erase(0, 1);
        try {
            ParseDescription(text, "TEST");
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& error) {
            EXPECT_STREQ(error.what(),
                         ("TEST, line 2: the number " + digits + " is too large").c_str());
        }
    }
}

// The negative side reaches one further than the positive, so 2147483648 is refused but
// -2147483648 is read. Counting digits would not do as a limit: 0002147483647 has thirteen and
// fits, while 2147483648 has ten and does not. The longest number exceeds even 64 bits, so a wider
// type alone would not catch it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WrittenNumberTest,
    testing::Values(
        WrittenNumber{"Zero", "0", 0}, WrittenNumber{"NegativeZero", "-0", 0},
        WrittenNumber{"LeadingZeros", "007", 7}, WrittenNumber{"Plus", "+42", 42},
        WrittenNumber{"Largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
        WrittenNumber{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        WrittenNumber{"PlusLargest", "+2147483647", std::numeric_limits<std::int32_t>::max()},
        WrittenNumber{"OneAboveLargest", "2147483648", std::nullopt},
        WrittenNumber{"OneBelowSmallest", "-2147483649", std::nullopt},
        WrittenNumber{"PlusOneAboveLargest", "+2147483648", std::nullopt},
        WrittenNumber{"TenTimesLargest", "21474836470", std::nullopt},
        WrittenNumber{"LargestWithLeadingZeros", "0002147483647",
                      std::numeric_limits<std::int32_t>::max()},
        WrittenNumber{"FarTooLong", "99999999999999999999999", std::nullopt}),
    [](const testing::TestParamInfo<WrittenNumber>& param) { return param.param.label; });

// A character code as written, with its '#', and the byte it must give.
struct CharacterCodeCase {
    const char* label;
    std::string written;
    std::optional<char> character; // none: refused
};

[[maybe_unused]] void PrintTo(const CharacterCodeCase& Case, std::ostream* Out) {
    *Out << Case.written;
}

class CharacterCodeTest : public testing::TestWithParam<CharacterCodeCase> {};

// A character code is one byte, #1 to #255, however many leading zeros it is written with.
TEST_P(CharacterCodeTest, IsOneByteOrRefused) {
    const std::string text =
        "object TestForm: TTestForm\n  Caption = " + GetParam().written + "\nend\n";
    // Here too the question is whether a character is expected, whatever its value.
    if (const std::optional<char> character = GetParam().character) {
        const TDescriptionObject root = ParseDescription(text, "TEST");
        ASSERT_EQ(root.Properties.size(), 1u);
        // The parsed text holds the byte itself: #255 is the single byte 0xFF, not the two bytes
        // it would take in UTF-8.
        EXPECT_EQ(root.Properties[0].Value, TDescriptionValue(std::string(1, *character)));
    } else {
        try {
            ParseDescription(text, "TEST");
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& error) {
            // Both sides are plain character pointers, so EXPECT_STREQ is needed to compare the
            // letters instead of the addresses.
            EXPECT_STREQ(error.what(), "TEST, line 2: a character code must be #1 to #255");
        }
    }
}

// Codes too large must be refused, not cut down to a byte: #256 would become 0, and #4294967361,
// which is 65 above the range of 32 bits, would become the letter A.
INSTANTIATE_TEST_SUITE_P(
    Codes, CharacterCodeTest,
    testing::Values(CharacterCodeCase{"One", "#1", '\x01'}, CharacterCodeCase{"Quote", "#39", '\''},
                    CharacterCodeCase{"Largest", "#255", '\xff'},
                    CharacterCodeCase{"LeadingZeros", "#00065", 'A'},
                    CharacterCodeCase{"Zero", "#0", std::nullopt},
                    CharacterCodeCase{"OneAboveLargest", "#256", std::nullopt},
                    CharacterCodeCase{"FarTooLarge", "#4294967361", std::nullopt},
                    CharacterCodeCase{"NoDigits", "#", std::nullopt}),
    [](const testing::TestParamInfo<CharacterCodeCase>& param) { return param.param.label; });

// A faulty description and its refusal. With oneOf empty, message is the whole of it; otherwise
// message is only the start, up to where the list begins.
struct BrokenDescription {
    const char* label;
    std::string text;
    const char* message;
    // Where the message goes on to list the values that would do: those, in any order.
    std::vector<std::string> oneOf = {};
};

class BrokenDescriptionTest : public testing::TestWithParam<BrokenDescription> {};

TEST_P(BrokenDescriptionTest, NamesTheLineAndTheProblem) {
    // The form is new for each case, so a component made for an earlier one cannot cause a
    // duplicate name.
    TTestForm form(nullptr);
    try {
        form.LoadFromText(GetParam().text, "TEST");
        FAIL() << "the description was accepted";
    } catch (const EReadError& error) {
        const std::string message = error.what();
        // Without a list the wording must match exactly, line number included.
        if (GetParam().oneOf.empty()) {
            EXPECT_EQ(message, GetParam().message);
            return;
        }
        const std::string_view start = GetParam().message;
        ASSERT_TRUE(message.starts_with(start)) << message;
        std::vector<std::string> named;
        // Cuts the list at each ", ". In "clBtnFace, clWindow" the first name ends at 9 and the
        // next starts at 11; no further comma is found, so min puts the end at 19, and the step to
        // 21 ends the loop. The comparison is <= so that an empty list yields one empty name and
        // fails below.
        for (std::size_t at = start.size(), next; at <= message.size(); at = next + 2) {
            next = std::min(message.find(", ", at), message.size());
            named.push_back(message.substr(at, next - at));
        }
        // Order is free, but a name missing, added or given twice fails.
        EXPECT_THAT(named, testing::UnorderedElementsAreArray(GetParam().oneOf)) << message;
    }
}

// The two published components, for descriptions whose fault lies elsewhere.
#define CONTROLS "  object Memo1: TMemo\n  end\n  object Button1: TButton\n  end\n"

INSTANTIATE_TEST_SUITE_P(
    Descriptions, BrokenDescriptionTest,
    testing::Values(
        BrokenDescription{"Empty", "",
                          "TEST, line 1: expected 'object', found the end of the text"},
        BrokenDescription{"NoEnd", "object TestForm: TTestForm\n  Caption = 'x'\n",
                          "TEST, line 1: 'object TestForm' has no 'end'"},
        BrokenDescription{"MissingEquals", "object TestForm: TTestForm\n  Caption 'x'\nend",
                          "TEST, line 2: expected '=' after Caption, found '''"},
        BrokenDescription{"UnclosedText", "object TestForm: TTestForm\n  Caption = 'x\nend",
                          "TEST, line 2: a quoted text is not closed on its line"},
        BrokenDescription{
            "UnclosedList",
            "object TestForm: TTestForm\n  object Memo1: TMemo\n    Lines.Strings = (\n      'a'\n",
            "TEST, line 3: a list of texts is not closed with ')'"},
        BrokenDescription{"NestedTooDeep",
                          [] {
                              std::string text;
                              for (int level = 0; level < 100000; ++level)
                                  text += "object A: TMemo\n";
                              return text;
                          }(),
                          "TEST, line 18: objects are nested more than 16 deep"},
        BrokenDescription{"NumberTooLarge", "object TestForm: TTestForm\n  Left = 99999999999\nend",
                          "TEST, line 2: the number 99999999999 is too large"},
        BrokenDescription{"TextAfterEnd", "object TestForm: TTestForm\n" CONTROLS "end\nend",
                          "TEST, line 7: text after the final 'end'"},
        BrokenDescription{
            "WrongFormClass", "object TestForm: TOtherForm\nend",
            "TEST, line 1: the description is of a TOtherForm, but the form is a TTestForm"},
        BrokenDescription{"UnknownClass",
                          "object TestForm: TTestForm\n  object Grid1: TStringGrid\n  end\nend",
                          "TEST, line 2: unknown class TStringGrid"},
        BrokenDescription{
            "UnknownProperty",
            "object TestForm: TTestForm\n  object Memo1: TMemo\n    Caption = 'x'\n  end\nend",
            "TEST, line 3: a TMemo has no property Caption"},
        BrokenDescription{"UnknownValue",
                          "object TestForm: TTestForm\n  Color = clPurplish\n" CONTROLS "end",
                          "TEST, line 2: Color: clPurplish is not one of ",
                          {"clBtnFace", "clWindow", "clWindowText", "clBlue"}},
        BrokenDescription{"UnknownStyle",
                          "object TestForm: TTestForm\n  Font.Style = [fsBold, fsShadow]\n" CONTROLS
                          "end",
                          "TEST, line 2: Font.Style: fsShadow is not one of ",
                          {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}},
        BrokenDescription{"UnknownHandler",
                          "object TestForm: TTestForm\n" CONTROLS
                          "  object Extra: TButton\n    OnClick = ExtraClick\n  end\nend",
                          "TEST, line 7: OnClick: TTestForm has no handler ExtraClick"},
        BrokenDescription{"WrongType", "object TestForm: TTestForm\n  ClientWidth = '300'\nend",
                          "TEST, line 2: ClientWidth: expected a number, found a text"},
        BrokenDescription{
            "WrongBoolean",
            "object TestForm: TTestForm\n  object Memo1: TMemo\n    Visible = 0\n  end\nend",
            "TEST, line 3: Visible: expected a name, found a number"},
        BrokenDescription{"ColourOutOfRange", "object TestForm: TTestForm\n  Color = -1\nend",
                          "TEST, line 2: Color: -1 is not a colour from 0 to 16777215"},
        BrokenDescription{"ZeroDensity", "object TestForm: TTestForm\n  PixelsPerInch = 0\nend",
                          "TEST, line 2: PixelsPerInch: expected a number above 0, found 0"},
        BrokenDescription{
            "Scrolling", "object TestForm: TTestForm\n  AutoScroll = True\nend",
            "TEST, line 2: AutoScroll: only False is supported: a form never scrolls"},
        BrokenDescription{"DuplicateName",
                          "object TestForm: TTestForm\n" CONTROLS
                          "  object Memo1: TMemo\n  end\nend",
                          "TEST, line 6: a second component named Memo1"},
        BrokenDescription{"NestedControl",
                          "object TestForm: TTestForm\n  object Memo1: TMemo\n    object Inner: "
                          "TButton\n    end\n  end\nend",
                          "TEST, line 3: a TMemo cannot hold other controls"},
        BrokenDescription{"FieldOfOtherClass",
                          "object TestForm: TTestForm\n  object Memo1: TButton\n  end\nend",
                          "TEST, line 2: Memo1 is a TButton, but TTestForm::Memo1 is a TMemo"},
        BrokenDescription{"MissingField",
                          "object TestForm: TTestForm\n  object Memo1: TMemo\n  end\nend",
                          "TEST, line 1: TTestForm::Button1 needs a TButton named Button1, and the "
                          "description has none"}),
    [](const testing::TestParamInfo<BrokenDescription>& param) { return param.param.label; });

} // namespace
