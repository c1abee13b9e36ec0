#include "QtConvert.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <array>
#include <cmath>

namespace vcl::qt {

namespace {

// Where code page 1252 differs from Latin-1: 0x80 to 0x9F. Zero marks an unused code.
constexpr std::array<char16_t, 32> Cp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QPalette::ColorRole RoleOfSystemColor(int Index) {
    switch (Index) {
    case 5:
        return QPalette::Base;
    case 8:
        return QPalette::WindowText;
    case 15:
        return QPalette::Button;
    default:
        return QPalette::Window;
    }
}

} // namespace

QString FromText(std::string_view Text) {
    QString result;
    result.reserve(static_cast<qsizetype>(Text.size()));
    for (const char c : Text) {
        const auto code = static_cast<unsigned char>(c);
        const char16_t high = code >= 0x80 && code < 0xA0 ? Cp1252High[code - 0x80u] : 0;
        result += QChar(high ? high : char16_t{code});
    }
    return result;
}

QColor ToQColor(TColor Color) {
    if (IsSystemColor(Color))
        return QApplication::palette().color(RoleOfSystemColor(Color & 0xFF));
    return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

double DevicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int ToLogical(int DevicePixels) {
    return static_cast<int>(std::lround(DevicePixels / DevicePixelRatio()));
}

int ToDevice(int LogicalPixels) {
    return static_cast<int>(std::lround(LogicalPixels * DevicePixelRatio()));
}

QFont ToDeviceQFont(const TFont& Font) {
    QFont font(FromText(Font.Name));
    const int height = Font.Height < 0 ? -Font.Height : Font.Height;
    font.setPixelSize(std::max(1, height));
    if (Font.Height > 0) {
        // A positive height counts the internal leading too: shrink the characters to fit.
        const int cell = QFontMetrics(font).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    font.setBold(Font.Style.Contains(fsBold));
    font.setItalic(Font.Style.Contains(fsItalic));
    font.setUnderline(Font.Style.Contains(fsUnderline));
    font.setStrikeOut(Font.Style.Contains(fsStrikeOut));
    return font;
}

QFont ToQFont(const TFont& Font) {
    QFont font = ToDeviceQFont(Font);
    // Qt sizes every font in whole logical pixels. Where a screen's own ratio makes those
    // larger than device pixels, the size is rounded down, so that no text outgrows the
    // place the layout gave it.
    if (const double ratio = DevicePixelRatio(); ratio != 1.0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() / ratio)));
    return font;
}

} // namespace vcl::qt
