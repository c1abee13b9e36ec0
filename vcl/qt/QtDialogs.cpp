// Message boxes on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace vcl::widgetset {

namespace {

// A message box that opens centred on the screen. Its size is only known once it is about
// to be shown, so it is placed then, before it is mapped.
class TCenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

void ShowBox(QMessageBox::Icon Icon, std::string_view Caption, std::string_view Text) {
    // Application-modal, it keeps the user from the other windows until it is dismissed.
    TCenteredMessageBox box(Icon, qt::FromText(Caption), qt::FromText(Text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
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
