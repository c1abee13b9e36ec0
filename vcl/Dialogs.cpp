#include "Dialogs.h"

#include "TApplication.h"
#include "TForm.h"
#include "WidgetSet.h"

namespace vcl {

void ShowMessage(std::string_view Text) {
    const TForm* owner = Application->MainForm;
    widgetset::ShowMessageBox(owner ? owner->Handle : nullptr, Application->Title, Text);
}

} // namespace vcl
