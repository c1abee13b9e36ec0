#pragma once

#include "TControl.h"
#include "TPublishedClass.h"
#include "core/FormMetrics.h"

#include <memory>

namespace vcl {

class TFormDesign;

enum class TPosition : std::uint8_t { poDesigned, poScreenCenter };
using enum TPosition;

// A top-level window whose controls come from its stored window description. A form class
// derives from TForm and publishes its fields and handlers (Published) so that the
// description can fill and bind them by name. Its metrics are ClientWidth, ClientHeight, and
// PixelsPerInch and TextHeight: the density and height of "0" its layout was made for.
class TForm : public TControl, public TFormMetrics {
public:
    static constexpr TMetaClass StaticClass{&TControl::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    std::string_view ClassName() const override { return Published().Table.ClassName; }
    virtual const TPublishedClass& Published() const = 0;

    std::string Caption;
    TPosition Position = poDesigned;

    // Builds the form from the description stored under its class name in upper case
    // (TForm1: TFORM1), scaled to the display, and makes its native window.
    void Load();
    // The same from a description's text; Source names it in error messages. On an error
    // the form is left with no components and no window, and EReadError is thrown.
    void LoadFromText(std::string_view Text, std::string_view Source);

    // Shows the form. The first time, it is placed as Position says first, and its first
    // visible tab stop takes the keyboard.
    void Show();
    void Close();
    // The client area now has that size, in device pixels (the backend's word, through
    // FormClientResized): the docked controls follow it.
    void ClientResized(int NewClientWidth, int NewClientHeight);
    // Lays the form out again for a display of NewPPI pixels per inch, from its description's
    // layout, as if it had loaded there: its client size and font, its controls' bounds and
    // fonts. The backend asks for it (FormDensityChanged) when the form's window moves to a
    // display of another density, and gives the native controls the new looks.
    void ScaleForPPI(int NewPPI);

    // The desktop's value of a system colour; or its classic light value, for all of them at
    // once, where the desktop's would leave a text of the form too faint to read (a dark
    // theme against the form's fixed pale panels). Chosen as the form loads.
    TColor ShownColor(TColor Value) const override;
    bool UsesClassicColors() const { return classicColors; }

    TNativeLook Look() const override;
    // The form and its controls as the backend is to make them, with the handles they have.
    TNativeForm NativeForm();

private:
    bool classicColors = false;
    bool shown = false;
    std::unique_ptr<TFormDesign> design;
    void LayOut(int DisplayPixelsPerInch);
    void ChooseSystemColors();
};

} // namespace vcl
