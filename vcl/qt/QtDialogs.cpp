// Message boxes on Qt.

#include "QtConvert.h"
#include "TForm.h"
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

void ShowBox(const TForm* Owner, QMessageBox::Icon Icon, std::string_view Caption,
             std::string_view Text) {
    // A child of the owner's window, it is that window's transient (X11) or child (Wayland),
    // so the desktop keeps it above it. It takes the desktop's look, not the form's colours.
    QWidget* parent = Owner ? qt::WidgetOf(*Owner) : nullptr;
    // Application-modal, it keeps the user from the other windows until it is dismissed.
    TCenteredMessageBox box(Icon, qt::FromText(Caption), qt::FromText(Text), QMessageBox::Ok,
                            parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace

void ShowMessageBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, QMessageBox::NoIcon, Caption, Text);
}

void ShowErrorBox(const TForm* Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, QMessageBox::Critical, Caption, Text);
}

} // namespace vcl::widgetset
