// Message boxes on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QIcon>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

namespace vcl::widgetset {

namespace {

// A message box that opens centred on the screen. Its size is only known once it is about
// to be shown, so it is placed then, before it is mapped, and again once it is framed.
class TCenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        qt::CentreOnScreen(*this);
        framed = false;
    }
    void paintEvent(QPaintEvent* Event) override {
        QMessageBox::paintEvent(Event);
        if (!std::exchange(framed, true))
            qt::CentreOnceFramed(*this);
    }

private:
    bool framed = false;
};

void ShowBox(HWND Owner, QMessageBox::Icon Icon, std::string_view Caption, std::string_view Text) {
    // A child of the owner's window, it is that window's transient (X11) or child (Wayland),
    // so the desktop keeps it above it. It takes the desktop's look, not the form's colours.
    QWidget* parent = qt::WidgetOf(Owner);
    // Application-modal, it keeps the user from the other windows until it is dismissed.
    TCenteredMessageBox box(Icon, qt::FromText(Caption), qt::FromText(Text), QMessageBox::Ok,
                            parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace

void ShowMessageBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, QMessageBox::NoIcon, Caption, Text);
}

void ShowErrorBox(HWND Owner, std::string_view Caption, std::string_view Text) {
    ShowBox(Owner, QMessageBox::Critical, Caption, Text);
}

} // namespace vcl::widgetset
