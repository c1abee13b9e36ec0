#include "core/SystemColors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace vcl;

TEST(ContrastRatio, FollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(clWhite, clBlack), 21) << "either way round";
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlue, clBlue), 1);
    EXPECT_NEAR(ContrastRatio(clBlue, clWhite), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(RgbColor(118, 118, 118), clWhite), 4.54, 0.01);
}

// WCAG's relative luminance, worked out here with std::pow.
double Luminance(int Red, int Green, int Blue) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Red) + 0.7152 * linear(Green) + 0.0722 * linear(Blue);
}

TEST(ContrastRatio, TakesEveryLevelOfEveryChannelAlongTheSrgbCurve) {
    for (int level = 0; level < 256; ++level) {
        const int levels[][3] = {
            {level, 0, 0}, {0, level, 0}, {0, 0, level}, {level, level, level}};
        for (const auto& [red, green, blue] : levels) {
            const double expected = (1 + 0.05) / (Luminance(red, green, blue) + 0.05);
            EXPECT_NEAR(ContrastRatio(RgbColor(red, green, blue), clWhite), expected,
                        expected * 1e-12)
                << red << ", " << green << ", " << blue;
        }
    }
}

// The form's own pairs: text on the form, the pale panels, the blue footer on the form.
const TTextColors FormPairs[] = {
    {clWindowText, clBtnFace},
    {clWindowText, RgbColor(255, 255, 221)},
    {clBlue, clBtnFace},
};

struct DesktopCase {
    const char* label;
    std::map<TColor, TColor> desktop;
    bool clashes;
};

class DesktopColorsClash : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopColorsClash, WhenASystemColourMeetsAPlainOneTooFaintly) {
    const auto& desktop = GetParam().desktop;
    EXPECT_EQ(DesktopColorsClashWith(FormPairs, [&](TColor Color) { return desktop.at(Color); }),
              GetParam().clashes);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopColorsClash,
    testing::Values(
        DesktopCase{
            "Classic", {{clWindowText, clBlack}, {clBtnFace, RgbColor(240, 240, 240)}}, false},
        DesktopCase{"Dark",
                    {{clWindowText, RgbColor(238, 238, 236)}, {clBtnFace, RgbColor(53, 53, 53)}},
                    true},
        DesktopCase{"HighContrastLight", {{clWindowText, clBlack}, {clBtnFace, clWhite}}, false},
        DesktopCase{"HighContrastDark", {{clWindowText, clWhite}, {clBtnFace, clBlack}}, true},
        // Dark text on a dark face is the desktop's own affair; the blue footer is not.
        DesktopCase{
            "DarkFaceOnly", {{clWindowText, clBlack}, {clBtnFace, RgbColor(30, 30, 30)}}, true},
        DesktopCase{"PaleTextOnly",
                    {{clWindowText, RgbColor(150, 150, 150)}, {clBtnFace, RgbColor(240, 240, 240)}},
                    true}),
    [](const testing::TestParamInfo<DesktopCase>& param) { return param.param.label; });

TEST(DesktopColorsClashWith, LeavesPairsOfTheSameKindAlone) {
    const TTextColors sameKind[] = {{clWindowText, clBtnFace}, {clBlue, RgbColor(0, 0, 200)}};
    EXPECT_FALSE(DesktopColorsClashWith(sameKind, [](TColor) { return clBlack; }));
}

TEST(ClassicSystemColor, IsDarkTextOnLightSurfaces) {
    for (const TColor text : {clWindowText, clBtnText})
        for (const TColor surface : {clWindow, clBtnFace})
            EXPECT_GE(ContrastRatio(ClassicSystemColor(text), ClassicSystemColor(surface)), 15);
    EXPECT_GE(ContrastRatio(ClassicSystemColor(clHighlightText), ClassicSystemColor(clHighlight)),
              MinimumTextContrast);
}

} // namespace
