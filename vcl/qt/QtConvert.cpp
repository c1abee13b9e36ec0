#include "QtConvert.h"

#include "CodePage1252.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace vcl::qt {

QString FromText(std::string_view Text) {
    QString result;
    result.reserve(static_cast<qsizetype>(Text.size()));
    for (const char c : Text)
        result += QChar(static_cast<char16_t>(FromCodePage1252(static_cast<unsigned char>(c))));
    return result;
}

QColor ToQColor(TColor Color) {
    return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color));
}

namespace {
// Gone with its screen, when that is unplugged: the primary one is followed again.
QPointer<QScreen> followed;
} // namespace

QScreen* Screen() {
    return followed ? followed.data() : QGuiApplication::primaryScreen();
}

void FollowScreen(QScreen* AScreen) {
    followed = AScreen;
}

double DevicePixelRatio() {
    const QScreen* screen = Screen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int ToLogical(int DevicePixels) {
    return static_cast<int>(std::lround(DevicePixels / DevicePixelRatio()));
}

int ToDevice(int LogicalPixels) {
    return static_cast<int>(std::lround(LogicalPixels * DevicePixelRatio()));
}

QFont ToDeviceQFont(const TNativeFont& Font) {
    QFont font(FromText(Font.Name));
    font.setPixelSize(Font.PixelHeight);
    font.setBold(Font.Style.Contains(fsBold));
    font.setItalic(Font.Style.Contains(fsItalic));
    font.setUnderline(Font.Style.Contains(fsUnderline));
    font.setStrikeOut(Font.Style.Contains(fsStrikeOut));
    return font;
}

QFont ToQFont(const TNativeFont& Font) {
    QFont font = ToDeviceQFont(Font);
    // Qt sizes every font in whole logical pixels. Where a screen's own ratio makes those
    // larger than device pixels, the size is rounded down, so that no text outgrows the
    // place the layout gave it.
    if (const double ratio = DevicePixelRatio(); ratio != 1.0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() / ratio)));
    return font;
}

void CentreOnScreen(QWidget& Window) {
    QWindow* native = Window.windowHandle();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && native) {
        QRect frame = native->frameGeometry();
        frame.moveCenter(screen->geometry().center());
        native->setFramePosition(frame.topLeft());
    }
}

void CentreOnceFramed(QWidget& Window) {
    if (!Window.windowHandle()->frameMargins().isNull())
        QTimer::singleShot(0, &Window, [&Window] { CentreOnScreen(Window); });
}

} // namespace vcl::qt
