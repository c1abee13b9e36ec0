#include "RecordedForm.h"
#include "WidgetSet.h"

#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace {

using vcl::recording::Desktop;

// Laid out at 120 ppi, where "0" of its 14-pixel font is 16 pixels high; odd values, which
// a scaling of scaled values rounds differently.
constexpr std::string_view Layout = R"(object TestForm: TTestForm
  ClientWidth = 887
  ClientHeight = 633
  Font.Height = -14
  PixelsPerInch = 120
  TextHeight = 16
  object Memo1: TMemo
    Left = 41
    Top = 53
    Width = 663
    Height = 227
    Font.Height = -21
  end
  object Button1: TButton
    Left = 731
    Top = 51
    Width = 85
    Height = 29
  end
end
)";

// Windows' MulDiv: to the nearest, halves away from zero.
int MulDiv(int Value, int Multiplier, int Divisor) {
    return static_cast<int>(
        std::lround(static_cast<double>(Value) * Multiplier / static_cast<double>(Divisor)));
}

// The height of "0" in a font whose characters are Pixels high, on this test's desktop.
int ZeroHeight(int Pixels) {
    return Pixels * 8 / 7;
}

// Where a control is (for the form, its client size) and its font's height.
struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0, FontHeight = 0;
    bool operator==(const TPlace&) const = default;
};

[[maybe_unused]] void PrintTo(const TPlace& Place, std::ostream* Out) {
    *Out << Place.Left << "," << Place.Top << " " << Place.Width << "x" << Place.Height << ", font "
         << Place.FontHeight;
}

using TLayout = std::map<std::string, TPlace>;

// What the rule makes of the stored values at a density: the form's font by the density,
// then every place and own font by the height of "0" in that font over the stored one.
TLayout ExpectedAt(int PixelsPerInch) {
    const int fontHeight = -MulDiv(14, PixelsPerInch, 120);
    const int zero = ZeroHeight(-fontHeight);
    const auto scaled = [zero](int Value) { return MulDiv(Value, zero, 16); };
    return {{"TestForm", {0, 0, scaled(887), scaled(633), fontHeight}},
            {"Memo1", {scaled(41), scaled(53), scaled(663), scaled(227), scaled(-21)}},
            {"Button1", {scaled(731), scaled(51), scaled(85), scaled(29), fontHeight}}};
}

TLayout FaceLayout(const TTestForm& Form) {
    const auto place = [](const TControl& Control) {
        return TPlace{Control.Left, Control.Top, Control.Width, Control.Height,
                      Control.Font.Height};
    };
    return {{"TestForm", {0, 0, Form.ClientWidth, Form.ClientHeight, Form.Font.Height}},
            {"Memo1", place(*Form.Memo1)},
            {"Button1", place(*Form.Button1)}};
}

// The same as the backend is handed it, in device pixels.
TLayout NativeLayout(const vcl::TNativeForm& Native) {
    TLayout layout;
    const auto add = [&layout](const vcl::TNativeLook& Look) {
        layout[Look.Name] = {Look.Bounds.Left, Look.Bounds.Top, Look.Bounds.Width,
                             Look.Bounds.Height, -Look.Font.PixelHeight};
    };
    add(Native.Window.Look);
    // A form's Left and Top are where its window goes, not part of the layout.
    layout["TestForm"].Left = layout["TestForm"].Top = 0;
    for (const vcl::TNativeControl& control : Native.Controls)
        add(control.Look);
    return layout;
}

class DensityChange : public RecordedForm {};

TEST_F(DensityChange, EachDensityFromTheStoredValuesAndBackAsAtTheStart) {
    Desktop().PixelsPerInch = 96;
    Desktop().ZeroHeight = ZeroHeight;
    TTestForm& loaded = Load(std::string(Layout));
    const TLayout atStart = FaceLayout(loaded);
    ASSERT_EQ(atStart, ExpectedAt(96)) << "loaded at 96 ppi";

    for (const int ppi : {144, 120, 192, 96}) {
        SCOPED_TRACE(testing::Message() << "moved to " << ppi << " ppi");
        const vcl::TNativeForm native = vcl::widgetset::FormDensityChanged(loaded, ppi);
        EXPECT_EQ(FaceLayout(loaded), ExpectedAt(ppi));
        EXPECT_EQ(NativeLayout(native), ExpectedAt(ppi)) << "as the backend is to show it";
    }
    EXPECT_EQ(FaceLayout(loaded), atStart) << "back at 96 ppi, all is as at the start";
}

} // namespace
