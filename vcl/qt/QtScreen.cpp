// The display's density and text metrics on Qt.

#include "QtConvert.h"
#include "QtMemoEdit.h"
#include "WidgetSet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace vcl::widgetset {

int DisplayPixelsPerInch() {
    const QScreen* screen = qt::Screen();
    if (!screen)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

int TextHeight(const TNativeFont& Font) {
    return QFontMetrics(qt::ToDeviceQFont(Font)).height();
}

// A label draws its line in the font as the widget has it, in logical pixels; Qt's
// descenders and underline can reach the last row of that font's height. The row the form
// keeps free below the line (one device pixel more than this) must then be a whole logical
// row too, wherever the label's edges fall in logical pixels, and whatever ratio the window
// draws at: so this counts to the device pixels of the line's rows and one row more, less
// that one.
int TextLineHeight(const TNativeFont& Font) {
    const double rows = std::ceil(QFontMetricsF(qt::ToQFont(Font)).height()) + 1;
    return static_cast<int>(std::ceil(rows * qt::DevicePixelRatio())) - 1;
}

int TextWidth(const TNativeFont& Font, std::string_view Text) {
    const double logical = QFontMetricsF(qt::ToQFont(Font)).horizontalAdvance(qt::FromText(Text));
    return static_cast<int>(std::ceil(logical * qt::DevicePixelRatio()));
}

// An edit's frame is in whole logical pixels, its margin in device pixels; the edit's edges
// are where SetBounds puts them.
TExtent EditTextRoom(const TBounds& Edit) {
    const double ratio = qt::DevicePixelRatio();
    const int left = qt::ToLogical(Edit.Left);
    const int top = qt::ToLogical(Edit.Top);
    const QRect geometry(left, top, qt::ToLogical(Edit.Left + Edit.Width) - left,
                         qt::ToLogical(Edit.Top + Edit.Height) - top);
    const QMargins frame = qt::EditFrameMargins(
        geometry, QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const auto room = [ratio](int Logical) {
        return static_cast<int>(std::floor(Logical * ratio)) - 2 * qt::EditTextMargin;
    };
    return {room(geometry.width() - frame.left() - frame.right()),
            room(geometry.height() - frame.top() - frame.bottom())};
}

} // namespace vcl::widgetset
