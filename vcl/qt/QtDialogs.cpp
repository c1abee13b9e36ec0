// Message boxes on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QMessageBox>

namespace vcl::widgetset {

namespace {

void ShowBox(QMessageBox::Icon Icon, std::string_view Caption, std::string_view Text) {
    // Without a parent the box is centred on the screen; application-modal, it keeps the
    // user from the other windows until it is dismissed.
    QMessageBox box(Icon, qt::FromText(Caption), qt::FromText(Text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ShowMessageBox(std::string_view Caption, std::string_view Text) {
    ShowBox(QMessageBox::NoIcon, Caption, Text);
}

void ShowErrorBox(std::string_view Caption, std::string_view Text) {
    ShowBox(QMessageBox::Critical, Caption, Text);
}

} // namespace vcl::widgetset
