// The display's density and text metrics on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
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

// The label draws its line from the top in the font as the widget has it, in logical pixels;
// Qt's descenders and underline can reach the last row of that font's height, so one row is
// kept free below them.
int StaticTextHeight(const TFont& Font) {
    const auto logical = static_cast<int>(std::ceil(QFontMetricsF(qt::ToQFont(Font)).height()));
    return qt::ToDevice(logical + 1);
}

} // namespace vcl::widgetset
