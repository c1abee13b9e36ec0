/*
 * Checks the form's layout arithmetic without a display: functions that measure text are passed
 * in, and those here compute sizes from the font's height alone. The tests load a description into
 * a TTestForm, run ScaleForm, FitMemoFonts or AlignControls on it, and compare the resulting fonts
 * and bounds with numbers worked out independently. Scaling overwrites the form's values, so
 * TFormDesign has to capture them before the first scaling for a later one to start afresh.
 */
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "FormLayout.h"
#include "TestForm.h"
#include "core/Description.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <vector>

namespace {

// A stand-in for the display's fonts: "0" is 8/7 of the characters' height, so a
// 14-pixel font measures 16, as the layout expects.
int ZeroHeight(const TFont& Font) {
    // Takes either sign of Height. The division drops the fraction: 11 * 8 / 7 is 12 and 17 * 8 /
    // 7 is 19, the values the density table expects.
    return (Font.Height < 0 ? -Font.Height : Font.Height) * 8 / 7;
}

// Memo1 has a font of its own and Button1 has none, so the two ways a control gets its font are
// both covered.
constexpr std::string_view Layout = R"(object TestForm: TTestForm
  ClientWidth = 888
  ClientHeight = 633
  Font.Height = -14
  PixelsPerInch = 120
  TextHeight = 16
  object Memo1: TMemo
    Left = 41
    Top = 54
    Width = 664
    Height = 227
    Font.Height = -20
  end
  object Button1: TButton
    Left = 732
    Top = 51
    Width = 86
    Height = 29
  end
end
)";

struct Density {
    int pixelsPerInch;
    int formFontHeight; // -14 * ppi / 120, to the nearest pixel
    int zeroHeight;     // ZeroHeight of that font
};

class ScalingTest : public testing::TestWithParam<Density> {};

// Two steps are checked: the form's font follows the density, then the rest follows the height of
// "0" in that new font over the stored 16. At 96 ppi the font becomes -11 and "0" 12 pixels, so
// the width is 888 * 12 / 16 = 666.
TEST_P(ScalingTest, ScalesByTheHeightOfZero) {
    const auto [ppi, fontHeight, zero] = GetParam();
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    ScaleForm(form, form, ppi, ZeroHeight);

    // To the nearest pixel, halves away from zero.
    const auto scaled = [zero](int value) {
        return static_cast<int>(std::lround(value * zero / 16.0));
    };
    EXPECT_EQ(form.Font.Height, fontHeight);
    EXPECT_EQ(form.ClientWidth, scaled(888));
    EXPECT_EQ(form.ClientHeight, scaled(633));
    EXPECT_EQ(form.Memo1->Left, scaled(41));
    EXPECT_EQ(form.Memo1->Top, scaled(54));
    EXPECT_EQ(form.Memo1->Width, scaled(664));
    EXPECT_EQ(form.Memo1->Height, scaled(227));
    EXPECT_EQ(form.Memo1->Font.Height, scaled(-20)) << "an own font follows the layout";
    EXPECT_EQ(form.Button1->Left, scaled(732));
    // Scaled a second time as a control's own font, it would no longer equal the form's.
    EXPECT_EQ(form.Button1->Font, form.Font) << "a parent font is the form's, scaled once";
}

// At 144 ppi the two possible rules part: 888 * 19 / 16 is 1054.5, so 1055, while the plain ratio
// of densities would give 1066.
INSTANTIATE_TEST_SUITE_P(Densities, ScalingTest,
                         testing::Values(Density{96, -11, 12}, Density{120, -14, 16},
                                         Density{144, -17, 19}, Density{192, -22, 25}),
                         [](const testing::TestParamInfo<Density>& param) {
                             return std::to_string(param.param.pixelsPerInch) + "ppi";
                         });

TEST(Scaling, LeavesTheLayoutAloneAtItsOwnDensity) {
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    // At 120 ppi the font stays -14, "0" measures 16 and the factor is 16 / 16, so nothing may
    // move.
    ScaleForm(form, form, 120, ZeroHeight);
    EXPECT_EQ(form.ClientWidth, 888);
    EXPECT_EQ(form.Memo1->Font.Height, -20);
    EXPECT_EQ(form.Button1->Top, 51);
}

// The expected result of value * multiplier / divisor, as a whole number.
struct Rounding {
    int value, multiplier, divisor, expected;
};

class RoundingTest : public testing::TestWithParam<Rounding> {};

// The product may be too big for a 32-bit int although the result fits: 100000000 * 30 is
// 3000000000, and dividing by 20 brings it back to 150000000.
TEST_P(RoundingTest, RoundsToTheNearestHalvesAwayFromZero) {
    const auto [value, multiplier, divisor, expected] = GetParam();
    EXPECT_EQ(ScaleValue(value, multiplier, divisor), expected)
        << value << " * " << multiplier << " / " << divisor;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingTest,
    testing::Values(Rounding{-14, 144, 120, -17},  // -16.8
                    Rounding{-14, 96, 120, -11},   // -11.2
                    Rounding{633, 12, 16, 475},    // 474.75
                    Rounding{888, 25, 16, 1388},   // 1387.5: a half, up
                    Rounding{-888, 25, 16, -1388}, // a negative half, down
                    Rounding{888, -25, 16, -1388}, // the sign from the multiplier
                    Rounding{888, 25, -16, -1388}, // or from the divisor
                    Rounding{-888, 25, -16, 1388}, // two signs cancel
                    Rounding{633, 25, 16, 989},    // 989.06
                    Rounding{1, 1, 3, 0},          // an odd divisor: a third
                    Rounding{2, 1, 3, 1},          // two thirds
                    Rounding{0, 7, 9, 0},
                    Rounding{100'000'000, 30, 20, 150'000'000},      // no overflow on the way
                    Rounding{-2'000'000'000, 3, 4, -1'500'000'000}), // nor below zero
    [](const testing::TestParamInfo<Rounding>& param) { return std::to_string(param.index); });

// Stand-ins for a display: every character is half as wide as the font is high, a line is
// two pixels higher than the font, and an edit box keeps two pixels on each side.
const TTextMeasures HalfWidthCharacters{[](const TFont& Font, std::string_view Text) {
                                            // Multiplied before it is halved, so odd heights keep
                                            // their precision: ten characters at -19 take 95
                                            // pixels, not 90. The size counts bytes, which equals
                                            // characters for the ASCII lines used here.
                                            return static_cast<int>(Text.size()) *
                                                   std::abs(Font.Height) / 2;
                                        },
                                        [](const TFont& Font) { return std::abs(Font.Height) + 2; },
                                        [](const TControl& Edit) {
                                            return TExtent{Edit.Width - 4, Edit.Height - 4};
                                        }};

// A memo's outer size, font and lines before fitting, and the font height expected afterwards.
struct Fitting {
    const char* name;
    int width, height, fontHeight;
    std::vector<std::string> lines;
    int fittedHeight;
};

class FittingTest : public testing::TestWithParam<Fitting> {};

// The fitted height is the largest at which the text fits inside the memo. At 103 wide there are
// 99 pixels inside: ten characters need 100 at -20 and 95 at -19, so -19 is right. Eleven
// characters in 100 pixels need 104 at -19 and 99 at -18. The sign of the height is kept, and the
// search ends at one pixel even if the text still does not fit.
TEST_P(FittingTest, MakesAMemosFontSmallerOnlyUntilItsLinesFit) {
    const Fitting& fitting = GetParam();
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    TMemo& memo = *form.Memo1;
    memo.Width = fitting.width;
    memo.Height = fitting.height;
    memo.Font.Height = fitting.fontHeight;
    memo.Lines = fitting.lines;
    FitMemoFonts(form, HalfWidthCharacters);
    EXPECT_EQ(memo.Font.Height, fitting.fittedHeight);
    // The layout names no font, so this is the name the memo had without being given one.
    EXPECT_EQ(memo.Font.Name, "Tahoma") << "only the size changes";
}

// Ten characters at -20 take 100 pixels; an edit box 104 wide has room for them.
INSTANTIATE_TEST_SUITE_P(
    Cases, FittingTest,
    testing::Values(Fitting{"FitsAsItIs", 104, 200, -20, {"0123456789", "", "01234"}, -20},
                    Fitting{"TooWideByAPixel", 103, 200, -20, {"0123456789"}, -19},
                    Fitting{"FarTooWide", 54, 200, -20, {"01", "0123456789"}, -10},
                    Fitting{"PositiveHeight", 54, 200, 20, {"0123456789"}, 10},
                    Fitting{"SpacesAtTheEndHang", 104, 200, -20, {"0123456789     "}, -20},
                    Fitting{"SpacesInsideCount", 104, 200, -20, {"01234 56789"}, -18},
                    // Three lines at -20 need 66 rows of the 64 inside; at -19, 63.
                    Fitting{"TooManyLinesForItsHeight", 200, 68, -20, {"a", "b", "c"}, -19},
                    Fitting{"EmptyLinesAtTheEndMayHide", 200, 48, -20, {"a", "b", "", "", ""}, -20},
                    Fitting{"NeverBelowOnePixel", 4, 4, -20, {"0123456789"}, -1}),
    [](const testing::TestParamInfo<Fitting>& param) { return param.param.name; });

TEST(Fitting, GivesAMemoThatFollowedTheFormsFontAnOwnOne) {
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    // The layout gives Memo1 its own font, so the test first turns it into a follower of the
    // form's. At -14 its line takes 70 pixels of the 50 inside, which forces a smaller size.
    form.Memo1->ParentFont = true;
    form.Memo1->Font = form.Font;
    form.Memo1->Width = 54;
    form.Memo1->Lines = {"0123456789"};
    FitMemoFonts(form, HalfWidthCharacters);
    EXPECT_EQ(form.Memo1->Font.Height, -10);
    EXPECT_FALSE(form.Memo1->ParentFont) << "the form's font is not the memo's any more";
    EXPECT_EQ(form.Font.Height, -14) << "the form keeps its own";
}

// What a form shows of its layout: the client size, the fonts and the controls' bounds.
std::vector<int> LayoutOf(const TTestForm& Form) {
    // One list lets a single comparison cover the whole layout. PixelsPerInch and TextHeight are
    // in it too, so a form whose bounds match but whose stored scale differs is still caught.
    return {Form.ClientWidth,        Form.ClientHeight,    Form.PixelsPerInch,
            Form.TextHeight,         Form.Font.Height,     Form.Memo1->Left,
            Form.Memo1->Top,         Form.Memo1->Width,    Form.Memo1->Height,
            Form.Memo1->Font.Height, Form.Button1->Left,   Form.Button1->Top,
            Form.Button1->Width,     Form.Button1->Height, Form.Button1->Font.Height};
}

// The reference for rescaling: a new form, loaded and scaled once, with no earlier density behind
// it.
std::vector<int> LayoutLoadedAt(int PixelsPerInch) {
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    ScaleForm(form, form, PixelsPerInch, ZeroHeight);
    return LayoutOf(form);
}

TEST(Scaling, AgainFromTheDesignIsAsIfLoadedAtTheNewDensity) {
    // Each density after the one before: no rounding of an earlier scaling is carried over.
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Layout, "TEST"),
                    "TEST");
    // Taken after loading and before any scaling, so it holds the values as described.
    const TFormDesign design(form, form);
    // Goes up and down and comes back to 96, so that drift in either direction would show.
    for (const int ppi : {96, 144, 120, 192, 96}) {
        SCOPED_TRACE(testing::Message() << ppi << " ppi");
        // Without this, roundings would add up: Memo1's Top of 54 becomes 40.5, so 41, at 96 ppi,
        // and scaling 41 back by 16 / 12 gives 55.
        design.Restore(form, form);
        ScaleForm(form, form, ppi, ZeroHeight);
        EXPECT_EQ(LayoutOf(form), LayoutLoadedAt(ppi));
    }
    design.Restore(form, form);
    EXPECT_EQ(form.ClientWidth, 888);
    EXPECT_EQ(form.Memo1->Font.Height, -20);
    EXPECT_EQ(form.Button1->Font, form.Font) << "the form's font, as it follows it";
}

TEST(Layout, DocksBottomControlsAcrossTheWidth) {
    TTestForm form(nullptr);
    LoadDescription(form, form.Published(), ControlClasses(),
                    ParseDescription(R"(object TestForm: TTestForm
  ClientWidth = 400
  ClientHeight = 300
  object Memo1: TMemo
    Left = 10
    Top = 20
    Width = 50
    Height = 60
  end
  object Button1: TButton
    Left = 7
    Top = 8
    Width = 9
    Height = 23
    Align = alBottom
  end
end
)",
                                     "TEST"),
                    "TEST");
    // Of the docked button's stored bounds just the height of 23 survives: Left 7, Top 8 and Width
    // 9 give way to 0, 300 - 23 = 277 and the client width of 400.
    AlignControls(form, form);
    EXPECT_EQ(form.Button1->Left, 0);
    EXPECT_EQ(form.Button1->Top, 300 - 23);
    EXPECT_EQ(form.Button1->Width, 400);
    EXPECT_EQ(form.Button1->Height, 23);
    EXPECT_EQ(form.Memo1->Left, 10) << "an undocked control keeps its place";
    EXPECT_EQ(form.Memo1->Top, 20);
}

} // namespace
