/*
 * Loads small forms from text and checks where bottom-aligned controls land, first in the original
 * client area and then after it has grown. Each case supplies the property text for the controls
 * and two lists of expected bounds, looked up by control name. Every position is checked twice, on
 * the control object and on the recorded native control behind it, so the two cannot drift apart
 * unnoticed.
 */
#include "RecordedForm.h"

namespace {

struct DockCase {
    const char* label;
    std::string memo1, button1, others;
    // Each control's Left, Top, Width and Height once docked in the 400 x 300 client area,
    // and after the client area has become 500 x 360.
    std::vector<std::pair<std::string, std::array<int, 4>>> docked, resized;
};

class Docking : public RecordedForm, public testing::WithParamInterface<DockCase> {};

// Compares all four numbers at once, so a failure shows the whole rectangle; the trace adds which
// control it was.
void ExpectBounds(const TControl& Control, const std::array<int, 4>& Bounds) {
    SCOPED_TRACE(Control.Name);
    EXPECT_EQ((std::array{Control.Left, Control.Top, Control.Width, Control.Height}), Bounds);
    const vcl::recording::TRecordedControl* native = vcl::recording::NativeOf(Control);
    EXPECT_EQ((std::array{native->Left, native->Top, native->Width, native->Height}), Bounds)
        << "the native control is where the control is";
}

TEST_P(Docking, StacksBottomControlsTheFirstLowestAndFollowsTheClientArea) {
    const DockCase& dock = GetParam();
    Load(TestFormText("", dock.memo1, dock.button1, dock.others));
    for (const auto& [name, bounds] : dock.docked)
        ExpectBounds(Control(name), bounds);
    // Resizes the form already loaded, so this checks that docking is done again and not just once
    // at load.
    form->ClientResized(500, 360);
    for (const auto& [name, bounds] : dock.resized)
        ExpectBounds(Control(name), bounds);
}

// A starting place that docking must override. None of these numbers appears in a docked result;
// of the size a case gives, only the height survives.
const std::string Place = "    Left = 7\n    Top = 8\n    Width = 9\n";

// Each bottom control sits on top of the one before it. In the second case, 300 - 40 = 260 for
// Memo1, 260 - 23 = 237 for Button1 and 237 - 5 = 232 for Memo3. At a height of 360 each top moves
// down by 60 and each width becomes 500. The first case's Memo1 has no Align, so it keeps its
// bounds through both steps.
INSTANTIATE_TEST_SUITE_P(
    Forms, Docking,
    testing::Values(DockCase{"OneAcrossTheBottom",
                             "    Left = 10\n    Top = 20\n    Width = 50\n    Height = 60\n",
                             Place + "    Height = 23\n    Align = alBottom\n",
                             "",
                             {{"Button1", {0, 277, 400, 23}}, {"Memo1", {10, 20, 50, 60}}},
                             {{"Button1", {0, 337, 500, 23}}, {"Memo1", {10, 20, 50, 60}}}},
                    DockCase{"SeveralStackUpwards",
                             Place + "    Height = 40\n    Align = alBottom\n",
                             Place + "    Height = 23\n    Align = alBottom\n",
                             "  object Memo3: TMemo\n" + Place +
                                 "    Height = 5\n    Align = alBottom\n  end\n",
                             {{"Memo1", {0, 260, 400, 40}},
                              {"Button1", {0, 237, 400, 23}},
                              {"Memo3", {0, 232, 400, 5}}},
                             {{"Memo1", {0, 320, 500, 40}},
                              {"Button1", {0, 297, 500, 23}},
                              {"Memo3", {0, 292, 500, 5}}}}),
    [](const testing::TestParamInfo<DockCase>& param) { return param.param.label; });

} // namespace
