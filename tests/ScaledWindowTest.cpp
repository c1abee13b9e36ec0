#include "WidgetSet.h"
#include "WindowTestSupport.h"
#include "core/Scaling.h"

#include <QPlainTextEdit>

namespace {

// On a 96 ppi screen the window, laid out at 120 ppi, is scaled down as it loads.
using ScaledWindow = MainWindowFixture;

TEST_F(ScaledWindow, FollowsTheHeightOfZeroInTheScaledFont) {
    ASSERT_EQ(vcl::widgetset::DisplayPixelsPerInch(), 96);
    EXPECT_EQ(Form1->Font.Height, -14 * 96 / 120);
    const int zero = vcl::widgetset::TextHeight(Form1->Font);
    ASSERT_NE(zero, 16) << "this screen should call for scaling";
    const auto scaled = [zero](int value) { return vcl::ScaleValue(value, zero, 16); };

    EXPECT_EQ(window->size(), QSize(scaled(888), scaled(633)));
    EXPECT_EQ(WidgetOf(Form1->Memo1)->geometry(),
              QRect(scaled(41), scaled(54), scaled(664), scaled(227)));
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->geometry(),
              QRect(scaled(732), scaled(51), scaled(86), scaled(29)));
    EXPECT_EQ(WidgetOf(Form1->Memo2)->font().pixelSize(), -scaled(-20));
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->font().pixelSize(), 11) << "the window's font";
    const QWidget* footer = WidgetOf(Form1->StaticText1);
    EXPECT_EQ(footer->font().pixelSize(), -scaled(-17));
    EXPECT_EQ(footer->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(footer->width(), window->width());
}

} // namespace
