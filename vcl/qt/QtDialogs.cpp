// Message boxes on Qt.

#include "QtConvert.h"
#include "WidgetSet.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace vcl::widgetset {

namespace {

// Centres a box over Area, its frame included as far as the desktop has told it yet. About to
// be shown, the box has its size, which its native window takes only as it is mapped.
void CentreOver(QWidget& Box, const QRect& Area) {
    QWindow* native = Box.windowHandle();
    QRect frame(QPoint(), Box.size().grownBy(native->frameMargins()));
    frame.moveCenter(Area.center());
    native->setFramePosition(frame.topLeft());
}

// A message box that opens centred over its owner's window, as a window manager places a
// dialog, or on the screen when it has none. It is placed as it is about to be shown, before
// it is mapped, and again once a window manager has framed it.
class TCenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        Centre();
        framed = false;
    }
    void paintEvent(QPaintEvent* Event) override {
        QMessageBox::paintEvent(Event);
        if (!std::exchange(framed, true) && !windowHandle()->frameMargins().isNull())
            QTimer::singleShot(0, this, [this] { Centre(); });
    }

private:
    bool framed = false;

    void Centre() {
        if (const QWidget* owner = parentWidget(); owner && owner->windowHandle())
            CentreOver(*this, owner->windowHandle()->frameGeometry());
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            CentreOver(*this, screen->geometry());
    }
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
