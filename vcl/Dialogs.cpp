#include "Dialogs.h"

#include "TApplication.h"
#include "WidgetSet.h"

namespace vcl {

void ShowMessage(std::string_view Text) {
    widgetset::ShowMessageBox(Application->MainForm, Application->Title, Text);
}

} // namespace vcl
