#include "core/SystemColors.h"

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
