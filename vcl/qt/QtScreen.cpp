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

// A label draws its line in the font as the widget has it, in logical pixels; Qt's
// descenders and underline can reach the last row of that font's height.
int TextLineHeight(const TFont& Font) {
    return qt::ToDevice(static_cast<int>(std::ceil(QFontMetricsF(qt::ToQFont(Font)).height())));
}

} // namespace vcl::widgetset
