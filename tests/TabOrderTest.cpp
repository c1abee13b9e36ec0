#include "RecordedForm.h"

namespace {

struct TabCase {
    const char* label;
    bool linksAreTabStops;
    std::string memo1, button1, others;
    // The native controls in the order they are made: the platforms that tab in that order.
    std::vector<std::string> madeInOrder;
    // The control the form gives the keyboard when first shown.
    const char* firstStop;
};

class TabOrder : public RecordedForm, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, GoesByTabOrderAndStartsAtTheFirstVisibleStop) {
    const TabCase& tab = GetParam();
    vcl::recording::Desktop().LinksAreTabStops = tab.linksAreTabStops;
    Load(TestFormText("", tab.memo1, tab.button1, tab.others));
    EXPECT_EQ(MadeInOrder(), tab.madeInOrder);
    form->Show();
    ASSERT_EQ(vcl::recording::Record().Focused.size(), 1u);
    EXPECT_EQ(vcl::recording::Record().Focused.front()->Name, tab.firstStop);
    form->Show();
    EXPECT_EQ(vcl::recording::Record().Focused.size(), 1u) << "only the first show gives it";
}

// A text that links, made first with the lowest TabOrder, and a plain one.
const std::string Footer = "  object Footer: TStaticText\n    TabOrder = 0\n"
                           "    Caption = 'Ours, https://example.org/'\n"
                           "    OnClick = Button1Click\n  end\n";
const std::string Note = "  object Note: TStaticText\n    Caption = 'A note'\n  end\n";

INSTANTIATE_TEST_SUITE_P(Forms, TabOrder,
                         testing::Values(TabCase{"ByTabOrderNotByCreation",
                                                 false,
                                                 "    TabOrder = 2\n",
                                                 "    TabOrder = 0\n",
                                                 "  object Memo3: TMemo\n    TabOrder = 1\n  end\n",
                                                 {"Button1", "Memo3", "Memo1"},
                                                 "Button1"},
                                         TabCase{"EqualOrdersKeepCreation",
                                                 false,
                                                 "    TabOrder = 1\n",
                                                 "    TabOrder = 1\n",
                                                 "  object Memo3: TMemo\n    TabOrder = 0\n  end\n",
                                                 {"Memo3", "Memo1", "Button1"},
                                                 "Memo3"},
                                         TabCase{"AHiddenStopIsPassedOver",
                                                 false,
                                                 "    TabOrder = 1\n",
                                                 "    TabOrder = 0\n    Visible = False\n",
                                                 "",
                                                 {"Button1", "Memo1"},
                                                 "Memo1"},
                                         TabCase{"TextsAreNoStopsAndComeLast",
                                                 false,
                                                 "    TabOrder = 1\n",
                                                 "    TabOrder = 2\n",
                                                 Footer + Note,
                                                 {"Memo1", "Button1", "Footer", "Note"},
                                                 "Memo1"},
                                         TabCase{"ALinkWhereLinksAreStopsComesAfterTheFormsOwn",
                                                 true,
                                                 "    TabOrder = 1\n",
                                                 "    TabOrder = 2\n",
                                                 Note + Footer,
                                                 {"Memo1", "Button1", "Footer", "Note"},
                                                 "Memo1"}),
                         [](const testing::TestParamInfo<TabCase>& param) {
                             return param.param.label;
                         });

TEST_F(RecordedForm, ALinkIsATabStopOnlyWherePlatformsMakeLinksStops) {
    for (const bool convention : {false, true}) {
        form.reset();
        vcl::recording::Reset();
        vcl::recording::Desktop().LinksAreTabStops = convention;
        Load(TestFormText("", "", "", Footer + Note));
        SCOPED_TRACE(convention ? "links are tab stops" : "links are not tab stops");
        EXPECT_EQ(vcl::recording::NativeOf(Control("Footer"))->Look.TabStop, convention);
        EXPECT_FALSE(vcl::recording::NativeOf(Control("Note"))->Look.TabStop) << "not a link";
        EXPECT_FALSE(Control("Footer").TabStop) << "the property stays as described";
    }
}

} // namespace
