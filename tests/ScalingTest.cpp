#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "FormLayout.h"
#include "TestForm.h"
#include "core/Description.h"

#include <gtest/gtest.h>

namespace {

// A stand-in for the display's fonts: "0" is 8/7 of the characters' height, so a
// 14-pixel font measures 16, as the layout expects.
int ZeroHeight(const TFont& Font) {
    return (Font.Height < 0 ? -Font.Height : Font.Height) * 8 / 7;
}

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
    int formFontHeight; // -14 * ppi / 120, truncated
    int zeroHeight;     // ZeroHeight of that font
};

class ScalingTest : public testing::TestWithParam<Density> {};

TEST_P(ScalingTest, ScalesByTheHeightOfZero) {
    const auto [ppi, fontHeight, zero] = GetParam();
    TTestForm form(nullptr);
    LoadDescription(form, ControlClasses(), ParseDescription(Layout, "TEST"), "TEST");
    ScaleForm(form, form, ppi, ZeroHeight);

    const auto scaled = [zero](int value) { return value * zero / 16; };
    EXPECT_EQ(form.Font.Height, fontHeight);
    EXPECT_EQ(form.ClientWidth, scaled(888));
    EXPECT_EQ(form.ClientHeight, scaled(633));
    EXPECT_EQ(form.Memo1->Left, scaled(41));
    EXPECT_EQ(form.Memo1->Top, scaled(54));
    EXPECT_EQ(form.Memo1->Width, scaled(664));
    EXPECT_EQ(form.Memo1->Height, scaled(227));
    EXPECT_EQ(form.Memo1->Font.Height, -20 * zero / 16) << "an own font follows the layout";
    EXPECT_EQ(form.Button1->Left, scaled(732));
    EXPECT_EQ(form.Button1->Font, form.Font) << "a parent font is the form's, scaled once";
}

INSTANTIATE_TEST_SUITE_P(Densities, ScalingTest,
                         testing::Values(Density{96, -11, 12}, Density{120, -14, 16},
                                         Density{144, -16, 18}, Density{192, -22, 25}),
                         [](const testing::TestParamInfo<Density>& param) {
                             return std::to_string(param.param.pixelsPerInch) + "ppi";
                         });

TEST(Scaling, LeavesTheLayoutAloneAtItsOwnDensity) {
    TTestForm form(nullptr);
    LoadDescription(form, ControlClasses(), ParseDescription(Layout, "TEST"), "TEST");
    ScaleForm(form, form, 120, ZeroHeight);
    EXPECT_EQ(form.ClientWidth, 888);
    EXPECT_EQ(form.Memo1->Font.Height, -20);
    EXPECT_EQ(form.Button1->Top, 51);
}

TEST(Scaling, TruncatesAsIntegerDivisionDoes) {
    EXPECT_EQ(ScaleValue(-14, 96, 120), -11);
    EXPECT_EQ(ScaleValue(29, 12, 16), 21);
    EXPECT_EQ(ScaleValue(100'000'000, 30, 20), 150'000'000) << "no overflow on the way";
}

TEST(Layout, DocksBottomControlsAcrossTheWidth) {
    TTestForm form(nullptr);
    LoadDescription(form, ControlClasses(),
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
    AlignControls(form, form);
    EXPECT_EQ(form.Button1->Left, 0);
    EXPECT_EQ(form.Button1->Top, 300 - 23);
    EXPECT_EQ(form.Button1->Width, 400);
    EXPECT_EQ(form.Button1->Height, 23);
    EXPECT_EQ(form.Memo1->Left, 10) << "an undocked control keeps its place";
    EXPECT_EQ(form.Memo1->Top, 20);
}

} // namespace
