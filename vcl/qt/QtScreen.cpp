// The display's density and text metrics on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace vcl::widgetset {

int DisplayPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

int TextHeight(const TFont& Font) {
    return QFontMetrics(qt::ToDeviceQFont(Font)).height();
}

// A label draws its line in the font as the widget has it, in logical pixels; Qt's
// descenders and underline can reach the last row of that font's height. The row the form
// keeps free below the line (one device pixel more than this) must then be a whole logical
// row too, wherever the label's edges fall in logical pixels, and whatever ratio the window
// draws at: so this counts to the device pixels of the line's rows and one row more, less
// that one.
int TextLineHeight(const TFont& Font) {
    const double rows = std::ceil(QFontMetricsF(qt::ToQFont(Font)).height()) + 1;
    return static_cast<int>(std::ceil(rows * qt::DevicePixelRatio())) - 1;
}

int TextWidth(const TFont& Font, std::string_view Text) {
    const double logical = QFontMetricsF(qt::ToQFont(Font)).horizontalAdvance(qt::FromText(Text));
    return static_cast<int>(std::ceil(logical * qt::DevicePixelRatio()));
}

// An edit's frame is drawn in whole logical pixels, its margin is in device pixels; the
// edit's edges are where SetBounds puts them.
TExtent EditTextRoom(const TControl& Edit) {
    const double ratio = qt::DevicePixelRatio();
    const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const auto room = [ratio, frame](int Start, int Extent) {
        const int logical = qt::ToLogical(Start + Extent) - qt::ToLogical(Start) - 2 * frame;
        return static_cast<int>(std::floor(logical * ratio)) - 2 * qt::EditTextMargin;
    };
    return {room(Edit.Left, Edit.Width), room(Edit.Top, Edit.Height)};
}

} // namespace vcl::widgetset
