#pragma once

// Conversions between the library's values and Qt's, for the Qt backend.

#include "NativeLook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string_view>

class QScreen;

namespace vcl::qt {

// The library's texts are single-byte, in Windows code page 1252.
QString FromText(std::string_view Text);

// A plain colour; a control's system colours are resolved first (its look has them so).
QColor ToQColor(TColor Color);
// The form window's palette: the system colours as the form shows them.
QPalette PaletteOf(const TNativeForm& Form);

// The screen the program's window is on, whose density the library lays it out for: the
// primary one until the window is on another (FollowScreen).
QScreen* Screen();
void FollowScreen(QScreen* Screen);

// Device pixels, as the library counts them, to Qt's device-independent ones and back, on
// that screen.
double DevicePixelRatio();
int ToLogical(int DevicePixels);
int ToDevice(int LogicalPixels);

// The room a multi-line edit leaves between its border and its text on each side, in device
// pixels: about what a Windows edit box leaves.
constexpr int EditTextMargin = 2;

// The font at its size in device pixels, as the scaling rule measures it.
QFont ToDeviceQFont(const TNativeFont& Font);
// The same font for a widget, sized in Qt's logical pixels.
QFont ToQFont(const TNativeFont& Font);

// Centres a window on the screen, its frame included as far as the desktop has told it yet:
// the native window knows the frame's current extents, the widget may keep older ones.
void CentreOnScreen(QWidget& Window);
// A window manager frames a window only once it is mapped, having set the frame's extents by
// the time the window is first drawn; called then, this centres the window again where it
// has a frame.
void CentreOnceFramed(QWidget& Window);

inline QWidget* WidgetOf(HWND Handle) {
    return reinterpret_cast<QWidget*>(Handle);
}
inline HWND HandleOf(QWidget* Widget) {
    return reinterpret_cast<HWND>(Widget);
}

} // namespace vcl::qt
