// The display's density and text metrics on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QFontMetrics>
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
    return qt::ToDevice(QFontMetrics(qt::ToQFont(Font)).height());
}

} // namespace vcl::widgetset
