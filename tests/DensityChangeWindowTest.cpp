#include "FontFileRuler.h"
#include "WindowTestSupport.h"

#include <cmath>

namespace {

// The window's place and size as the face laid it out, in device pixels of its screen. The
// screen's ratio, not the widget's: the offscreen platform paints every window at a ratio of 1
// whatever its screen's, and since Qt 6.6 a widget reports its window's ratio, not its screen's.
QRect DeviceGeometryOf(const QWidget* Widget) {
    const double ratio = Widget->window()->screen()->devicePixelRatio();
    const QRect logical = Widget->geometry();
    return {static_cast<int>(std::lround(logical.x() * ratio)),
            static_cast<int>(std::lround(logical.y() * ratio)),
            static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

// Waits, up to a second, for the form to be laid out for Ppi.
bool LaidOutFor(int Ppi) {
    const int windowFont = static_cast<int>(std::lround(-14 * Ppi / 120.0));
    for (int waited = 0; waited < 1000 && Form1->Font.Height != windowFont; waited += 10)
        QTest::qWait(10);
    return Form1->Font.Height == windowFont;
}

// The window opens on the first screen (96 dpi, a ratio of 1); the second beside it has a
// ratio of 2, as a desktop scaled to 200 % on one monitor gives it.
using DensityChange = MainWindowFixture;

TEST_F(DensityChange, LaysTheWindowOutAnewOnEachScreenItIsMovedTo) {
    const QScreen* first = window->screen();
    const QScreen* second = nullptr;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != first)
            second = screen;
    ASSERT_NE(second, nullptr) << "the test's second screen";
    ASSERT_EQ(first, QGuiApplication::primaryScreen());
    ASSERT_EQ(first->devicePixelRatio(), 1.0);
    ASSERT_EQ(second->devicePixelRatio(), 2.0);

    for (const auto& [screen, ppi] : {std::pair{second, 192}, {first, 96}, {second, 192}}) {
        SCOPED_TRACE(testing::Message()
                     << "on " << screen->name().toStdString() << ", " << ppi << " ppi");
        window->move(screen->geometry().topLeft() + QPoint(40, 40));
        ASSERT_TRUE(LaidOutFor(ppi)) << "the form's font is " << Form1->Font.Height;
        // The platform reports the move later, from the event loop: the window keeps the size
        // it was laid out to after that too.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->screen(), screen);
        EXPECT_EQ(vcl::widgetset::DisplayPixelsPerInch(), ppi);

        // The rule worked by hand, as if the window had loaded there: the window's font by
        // the density, then everything by the height of "0" in it, read from the font's file,
        // over the stored 16; each step to the nearest pixel, halves away from zero.
        const int windowFont = static_cast<int>(std::lround(-14 * ppi / 120.0));
        const int zero = FontFileLineOf("Arial", -windowFont).height;
        const auto scaled = [zero](int value) {
            return static_cast<int>(std::lround(value * zero / 16.0));
        };
        const double ratio = screen->devicePixelRatio();
        const QRect client = DeviceGeometryOf(window);
        EXPECT_NEAR(client.width(), scaled(888), ratio / 2);
        EXPECT_NEAR(client.height(), scaled(633), ratio / 2);
        const QRect button = DeviceGeometryOf(WidgetOf(Form1->SolveBtn));
        EXPECT_NEAR(button.x(), scaled(732), ratio / 2);
        EXPECT_NEAR(button.y(), scaled(51), ratio / 2);
        EXPECT_NEAR(button.width(), scaled(86), ratio);
        EXPECT_NEAR(button.height(), scaled(29), ratio);
        // Docked, the footer follows the window's new client area.
        const QWidget* footer = WidgetOf(Form1->StaticText1);
        EXPECT_EQ(footer->geometry().bottom(), window->height() - 1);
        EXPECT_EQ(footer->width(), window->width());
        // Qt sizes fonts in whole logical pixels, rounded down.
        const double buttonFont = QFontInfo(WidgetOf(Form1->SolveBtn)->font()).pixelSize() * ratio;
        EXPECT_LE(buttonFont, -windowFont);
        EXPECT_GT(buttonFont, -windowFont - ratio);
    }
}

} // namespace
