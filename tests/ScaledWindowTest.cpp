#include "FontFileRuler.h"
#include "WidgetSet.h"
#include "WindowTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The largest size, up to Rule device pixels, at which Qt's own layout puts each line of a
// memo's text on one line of the width its document has: the size the panel's font must be,
// the rule's where its lines fit.
int LargestUnwrappedSize(const QPlainTextEdit* Edit, int Rule) {
    const double width = Edit->viewport()->width() - 2 * Edit->document()->documentMargin();
    for (int size = Rule; size > 1; --size) {
        QFont font = Edit->font();
        font.setPixelSize(std::max(1, static_cast<int>(size / Ratio())));
        bool unwrapped = true;
        for (QTextBlock block = Edit->document()->begin(); unwrapped && block.isValid();
             block = block.next()) {
            QTextLayout layout(block.text(), font);
            layout.beginLayout();
            layout.createLine().setLineWidth(width);
            unwrapped = !layout.createLine().isValid();
            layout.endLayout();
        }
        if (unwrapped)
            return size;
    }
    return 1;
}

// The window, laid out at 120 ppi with a "0" 16 pixels high, as loaded on this test's
// screen, whose density and device pixel ratio the build sets.
using ScaledWindow = MainWindowFixture;

TEST_F(ScaledWindow, TheDensityIsTheDesktopsAndOnlyTheScreenScalesPixels) {
    EXPECT_EQ(Ratio(), QUORVANE_TEST_SCREEN_RATIO) << "Qt adds no ratio of its own";
    EXPECT_EQ(vcl::widgetset::DisplayPixelsPerInch(),
              std::lround(QUORVANE_TEST_SCREEN_DPI * QUORVANE_TEST_SCREEN_RATIO));
}

TEST_F(ScaledWindow, IsWhatTheRuleGivesInDevicePixels) {
    // The rule worked by hand: the window's font by the density; then everything by the
    // height of "0" in that font, read here from the font's file, over the stored 16; each
    // step to the nearest pixel, halves away from zero.
    const int ppi =
        static_cast<int>(std::lround(QUORVANE_TEST_SCREEN_DPI * QUORVANE_TEST_SCREEN_RATIO));
    const int windowFont = static_cast<int>(std::lround(-14 * ppi / 120.0));
    EXPECT_EQ(Form1->Font.Height, windowFont);
    const FontFileLine line = FontFileLineOf("Arial", -windowFont);
    ASSERT_EQ(line.family, QFontInfo(window->font()).family().toStdString())
        << "the file read is of the font the window draws with";
    const int zero = line.height;
    EXPECT_EQ(Form1->TextHeight, zero) << "the height of \"0\" the window was scaled by";
    const auto scaled = [zero](int value) {
        return static_cast<int>(std::lround(value * zero / 16.0));
    };
    SCOPED_TRACE(testing::Message() << ppi << " ppi, ratio " << Ratio() << ", \"0\" " << zero);

    {
        SCOPED_TRACE("the client area");
        EXPECT_NEAR(window->width() * Ratio(), scaled(888), Ratio() / 2);
        EXPECT_NEAR(window->height() * Ratio(), scaled(633), Ratio() / 2);
    }
    // Each control's stored Left, Top, Width and Height.
    for (const auto& [control, stored] :
         {std::pair<const TControl*, QRect>{Form1->Memo1, {41, 54, 664, 227}},
          {Form1->Memo2, {40, 304, 665, 273}},
          {Form1->SolveBtn, {732, 51, 86, 29}}}) {
        SCOPED_TRACE(control->Name);
        ExpectDeviceGeometry(WidgetOf(control),
                             QRect(scaled(stored.x()), scaled(stored.y()), scaled(stored.width()),
                                   scaled(stored.height())));
    }
    const auto panel = [&](const TMemo* Memo) {
        return LargestUnwrappedSize(WidgetOf<QPlainTextEdit>(Memo), -scaled(-20));
    };
    for (const auto& [widget, size] : {std::pair{window, -windowFont},
                                       {WidgetOf(Form1->Memo1), panel(Form1->Memo1)},
                                       {WidgetOf(Form1->Memo2), panel(Form1->Memo2)},
                                       {WidgetOf(Form1->SolveBtn), -windowFont},
                                       {WidgetOf(Form1->StaticText1), -scaled(-17)}}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        ExpectDeviceFontSize(widget, size);
    }
}

TEST_F(ScaledWindow, DrawsWithArialOrTheFallbackExpected) {
    const QString family = QFontInfo(window->font()).family();
    if (const QString fallback = qEnvironmentVariable("QUORVANE_EXPECT_FALLBACK_FONT");
        !fallback.isEmpty())
        EXPECT_EQ(family, fallback) << "the machine's fonts as the test set them";
    else
        EXPECT_EQ(family, "Liberation Sans") << "Arial's metric-compatible stand-in";
}

TEST_F(ScaledWindow, HasEveryControlInsideTheWindow) {
    Form1->Memo2->Visible = true;
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << "at " << control->x() << "," << control->y();
    }
}

TEST_F(ScaledWindow, KeepsTheFooterDockedAtTheBottomAcrossTheWidth) {
    const QWidget* footer = WidgetOf(Form1->StaticText1);
    EXPECT_EQ(footer->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(footer->x(), 0);
    EXPECT_EQ(footer->width(), window->width());
}

TEST_F(ScaledWindow, ShowsTheFootersTextWhole) {
    const InkRows rows = InkRowsOf(WidgetOf(Form1->StaticText1), QColor(0, 0, 255));
    ASSERT_GE(rows.first, 0) << "no text in the footer";
    EXPECT_GT(rows.first, 0) << "the tops of the letters are cut";
    EXPECT_LT(rows.last, rows.height - 1)
        << "the descenders or the underline reach the window's last row";
}

// Seen in the window's picture, in device pixels: a panel is where its colour is; just outside
// that, along each side, nine pixels in ten are neither its colour nor the window's.
TEST_F(ScaledWindow, FramesEveryPanelOnAllFourSides) {
    Form1->Memo2->Visible = true;
    const QImage picture = window->grab().toImage();
    const QColor face = window->palette().color(QPalette::Window);
    for (const TMemo* memo : {Form1->Memo1, Form1->Memo2}) {
        SCOPED_TRACE(memo->Name);
        const QColor colour(vcl::RedOf(memo->Color), vcl::GreenOf(memo->Color),
                            vcl::BlueOf(memo->Color));
        QRect panel;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == colour)
                    panel |= QRect(x, y, 1, 1);
        ASSERT_FALSE(panel.isEmpty()) << "the panel is not in the picture";
        const auto framed = [&](QPoint start, QPoint step, int count) {
            int border = 0;
            for (QPoint at = start; count-- > 0; at += step)
                if (const QColor pixel = picture.pixelColor(at); pixel != colour && pixel != face)
                    ++border;
            return border;
        };
        const struct {
            const char* side;
            QPoint start, step;
            int count;
        } sides[] = {
            {"top", panel.topLeft() - QPoint(0, 1), {1, 0}, panel.width()},
            {"bottom", panel.bottomLeft() + QPoint(0, 1), {1, 0}, panel.width()},
            {"left", panel.topLeft() - QPoint(1, 0), {0, 1}, panel.height()},
            {"right", panel.topRight() + QPoint(1, 0), {0, 1}, panel.height()},
        };
        for (const auto& [side, start, step, count] : sides)
            EXPECT_GE(framed(start, step, count) * 10, count * 9) << "the " << side << " border";
    }
}

TEST_F(ScaledWindow, ThePanelsStillFitTheirLines) {
    Form1->Memo2->Visible = true;
    EXPECT_EQ(ShownTextLineCount(Form1->Memo1), 9) << "in view, and no line wraps";
    EXPECT_EQ(ShownTextLineCount(Form1->Memo2), 11);
}

} // namespace
