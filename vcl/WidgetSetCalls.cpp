// The calls a backend makes into the face, the last section of the contract (WidgetSet.h).

#include "ApplicationHooks.h"
#include "TForm.h"
#include "WidgetSet.h"

namespace vcl::widgetset {

void ControlClicked(TControl& Control) {
    Control.Click();
}

void FormCloseAsked(TForm& Form) {
    Form.Close();
}

void FormClientResized(TForm& Form, int ClientWidth, int ClientHeight) {
    Form.ClientResized(ClientWidth, ClientHeight);
}

TNativeForm FormDensityChanged(TForm& Form, int PixelsPerInch) {
    Form.ScaleForPPI(PixelsPerInch);
    return Form.NativeForm();
}

TColor FormShownColor(const TForm& Form, TColor Color) {
    return Form.ShownColor(Color);
}

void DesktopSessionEnded() {
    SessionEnded();
}

} // namespace vcl::widgetset
