// The desktop's system colours on Qt: read from the application's palette, and given back to
// a form's window as the form shows them.

#include "QtConvert.h"
#include "SystemColors.h"
#include "WidgetSet.h"

#include <QApplication>
#include <utility>

namespace vcl {

namespace {

// Where a palette keeps each system colour the library uses.
constexpr std::pair<TColor, QPalette::ColorRole> SystemColorRoles[] = {
    {clWindow, QPalette::Base},
    {clWindowText, QPalette::WindowText},
    {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},
    {clHighlightText, QPalette::HighlightedText},
    {clBtnFace, QPalette::Button},
    {clBtnFace, QPalette::Window},
    {clBtnShadow, QPalette::Dark},
    {clGrayText, QPalette::PlaceholderText},
    {clBtnText, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Light},
    {cl3DDkShadow, QPalette::Shadow},
    {cl3DLight, QPalette::Midlight},
};

} // namespace

namespace widgetset {

TColor DesktopColor(TColor SystemColor) {
    for (const auto& [color, role] : SystemColorRoles)
        if (color == SystemColor) {
            const QColor value = QApplication::palette().color(role);
            return RgbColor(value.red(), value.green(), value.blue());
        }
    return ClassicSystemColor(SystemColor);
}

} // namespace widgetset

QPalette qt::PaletteOf(const TNativeForm& Form) {
    const auto shown = [&Form](TColor Color) {
        return qt::ToQColor(widgetset::FormShownColor(*Form.Form, Color));
    };
    // Classic colours start from a light palette, so that what the library does not name
    // (bevels, a disabled text) matches them too.
    QPalette palette =
        Form.Window.Look.ClassicColors ? QPalette(shown(clBtnFace)) : QApplication::palette();
    for (const auto& [color, role] : SystemColorRoles)
        palette.setColor(role, shown(color));
    return palette;
}

} // namespace vcl
