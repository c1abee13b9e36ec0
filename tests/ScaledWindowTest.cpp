#include "WidgetSet.h"
#include "WindowTestSupport.h"
#include "core/Scaling.h"

#include <QPlainTextEdit>

namespace {

// On a screen of another density the window, laid out at 120 ppi, is scaled as it loads.
using ScaledWindow = MainWindowFixture;

TEST_F(ScaledWindow, FollowsTheHeightOfZeroInTheScaledFont) {
    const int ppi = vcl::widgetset::DisplayPixelsPerInch();
    ASSERT_NE(ppi, 120);
    EXPECT_EQ(Form1->Font.Height, vcl::ScaleValue(-14, ppi, 120));
    const int zero = vcl::widgetset::TextHeight(Form1->Font);
    ASSERT_NE(zero, 16) << "this screen should call for scaling";
    const auto scaled = [zero](int value) { return vcl::ScaleValue(value, zero, 16); };

    EXPECT_EQ(window->size(), QSize(scaled(888), scaled(633)));
    EXPECT_EQ(WidgetOf(Form1->Memo1)->geometry(),
              QRect(scaled(41), scaled(54), scaled(664), scaled(227)));
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->geometry(),
              QRect(scaled(732), scaled(51), scaled(86), scaled(29)));
    EXPECT_EQ(WidgetOf(Form1->Memo2)->font().pixelSize(), -scaled(-20));
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->font().pixelSize(), -Form1->Font.Height)
        << "the window's font";
    const QWidget* footer = WidgetOf(Form1->StaticText1);
    EXPECT_EQ(footer->font().pixelSize(), -scaled(-17));
    EXPECT_EQ(footer->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(footer->width(), window->width());
}

TEST_F(ScaledWindow, ThePanelsStillFitTheirLines) {
    Form1->Memo2->Visible = true;
    EXPECT_EQ(ShownTextLineCount(Form1->Memo1), 9) << "in view, and no line wraps";
    EXPECT_EQ(ShownTextLineCount(Form1->Memo2), 11);
}

} // namespace
