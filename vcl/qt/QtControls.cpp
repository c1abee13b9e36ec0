// Forms and controls as Qt widgets: each is made once from its control's look and owned by
// the form's window.

#include "NativeClasses.h"
#include "QtAccessibility.h"
#include "QtConvert.h"
#include "QtMemoEdit.h"
#include "WidgetSet.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <QWindow>
#include <array>
#include <utility>

namespace vcl::widgetset {

namespace {

using qt::FromText;
using qt::HandleOf;
using qt::ToLogical;
using qt::WidgetOf;

// Converted edge by edge, so that controls that meet in device pixels still meet.
void ApplyBounds(QWidget& Widget, const TBounds& Bounds) {
    const int left = ToLogical(Bounds.Left);
    const int top = ToLogical(Bounds.Top);
    Widget.setGeometry(left, top, ToLogical(Bounds.Left + Bounds.Width) - left,
                       ToLogical(Bounds.Top + Bounds.Height) - top);
}

// The form's window; it tells the face of its resizes, its closes and its moves to a screen of
// another density.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& AForm) : form(AForm), density(DisplayPixelsPerInch()) {}
    // Set when the form is centred, until the window is first drawn.
    bool CentreWhenFramed = false;

protected:
    void showEvent(QShowEvent* Event) override {
        QWidget::showEvent(Event);
        // Queued: the screen changes in the midst of the window's move, which would then set
        // the window's old size back over the new one.
        if (!std::exchange(watchingScreen, true))
            connect(
                windowHandle(), &QWindow::screenChanged, this, [this] { FollowDensity(); },
                Qt::QueuedConnection);
        FollowDensity();
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The screen's own ratio changed under the window (a compositor's scale, say).
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::DevicePixelRatioChange)
            FollowDensity();
        return QWidget::event(Event);
    }
#endif

    void paintEvent(QPaintEvent* Event) override {
        QWidget::paintEvent(Event);
        if (std::exchange(CentreWhenFramed, false))
            qt::CentreOnceFramed(*this);
    }

    // The face decides what closing means: it hides the form, and ends the program with the
    // main one.
    void closeEvent(QCloseEvent* Event) override {
        Event->ignore();
        FormCloseAsked(form);
    }

    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        FormClientResized(form, qt::ToDevice(Event->size().width()),
                          qt::ToDevice(Event->size().height()));
    }

private:
    TForm& form;
    // The density the form is laid out for.
    int density;
    bool watchingScreen = false;
    void FollowDensity();
};

// Runs a control's OnClick when the left button is released over the watched widget.
class TClickWatcher : public QObject {
public:
    TClickWatcher(TControl& AControl, QObject* Parent) : QObject(Parent), control(AControl) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(Event);
            const auto* widget = static_cast<QWidget*>(Watched);
            if (mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint()))
                ControlClicked(control);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TControl& control;
};

void SetColors(QWidget& Widget, QPalette::ColorRole Background, QPalette::ColorRole Foreground,
               const TNativeLook& Look) {
    QPalette palette = Widget.palette();
    palette.setColor(Background, qt::ToQColor(Look.Background));
    palette.setColor(Foreground, qt::ToQColor(Look.Font.Color));
    Widget.setPalette(palette);
}

// Qt's default of 4 pixels would wrap lines that were laid out to fit.
void SetTextMargin(QPlainTextEdit& Edit) {
    Edit.document()->setDocumentMargin(qt::EditTextMargin / qt::DevicePixelRatio());
}

QWidget* CreateMemo(const TNativeControl& Memo, QWidget* Window) {
    auto* edit = new qt::TMemoEdit(Window);
    edit->setPlainText(FromText(JoinLines(Memo.Look.Lines, "\n")));
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    SetTextMargin(*edit);
    SetColors(*edit, QPalette::Base, QPalette::Text, Memo.Look);
    edit->viewport()->installEventFilter(new TClickWatcher(*Memo.Control, edit));
    return edit;
}

// Return presses the button that has the focus, as on Windows, though it is not the form's
// default button; Qt's own push buttons take only Space unless they are.
class TReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                static_cast<QPushButton*>(Watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }
};

QWidget* CreateButton(const TNativeControl& Button, QWidget* Window) {
    auto* button = new QPushButton(FromText(Button.Look.Caption), Window);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(new TReturnPresses(button));
    QObject::connect(button, &QPushButton::clicked, button,
                     [control = Button.Control] { ControlClicked(*control); });
    return button;
}

Qt::Alignment HorizontalAlignment(TAlignment Alignment) {
    switch (Alignment) {
    case taLeftJustify:
        return Qt::AlignLeft;
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

QWidget* CreateStaticText(const TNativeControl& Text, QWidget* Window) {
    const TNativeLook& look = Text.Look;
    TControl* control = Text.Control;
    QLabel* label = look.LinkAddress.empty() ? new QLabel(FromText(look.Caption), Window)
                                             : new qt::TLinkLabel(
                                                   FromText(look.Caption),
                                                   [control] { ControlClicked(*control); }, Window);
    label->setTextFormat(Qt::PlainText);
    // As a Windows static text, the line starts at the top, so that the row the label keeps
    // below its text stays free.
    label->setAlignment(HorizontalAlignment(look.Alignment) | Qt::AlignTop);
    SetColors(*label, QPalette::Window, QPalette::WindowText, look);
    label->setAutoFillBackground(look.FillsBackground);
    label->installEventFilter(new TClickWatcher(*control, label));
    return label;
}

// The native control of each class, made from the control and its look.
using TWidgetClass = TNativeClass<QWidget*(QWidget* Window)>;
constexpr std::array NativeClasses{
    TWidgetClass{MemoClassName, CreateMemo},
    TWidgetClass{ButtonClassName, CreateButton},
    TWidgetClass{StaticTextClassName, CreateStaticText},
};
static_assert(CoversControlClasses(NativeClasses));

void ConfigureCommon(QWidget& Widget, const TNativeLook& Look) {
    Widget.setObjectName(FromText(Look.Name));
    Widget.setFont(qt::ToQFont(Look.Font));
    Widget.setFocusPolicy(Look.TabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (Look.Cursor == crHandPoint)
        Widget.setCursor(Qt::PointingHandCursor);
    Widget.setAccessibleName(FromText(Look.AccessibleName));
    ApplyBounds(Widget, Look.Bounds);
    Widget.setVisible(Look.Visible);
}

// The window is on a screen of another density than the form was laid out for: the form lays
// itself out for it, as Windows has a window do on WM_DPICHANGED, and the window and its
// controls take their new fonts, places and size.
void TFormWindow::FollowDensity() {
    QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen)
        return;
    qt::FollowScreen(screen);
    const int now = DisplayPixelsPerInch();
    if (now == density)
        return;
    density = now;
    const TNativeForm scaled = FormDensityChanged(form, now);
    setFont(qt::ToQFont(scaled.Window.Look.Font));
    for (const TNativeControl& control : scaled.Controls)
        if (QWidget* widget = WidgetOf(control.Handle)) {
            widget->setFont(qt::ToQFont(control.Look.Font));
            ApplyBounds(*widget, control.Look.Bounds);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
                SetTextMargin(*edit);
        }
    resize(ToLogical(scaled.Window.Look.Bounds.Width), ToLogical(scaled.Window.Look.Bounds.Height));
}

} // namespace

void CreateFormHandle(TNativeForm& Form) {
    const TNativeLook& formLook = Form.Window.Look;
    auto* window = new TFormWindow(*Form.Form);
    window->setObjectName(FromText(formLook.Name));
    window->setWindowTitle(FromText(formLook.Caption));
    window->setFont(qt::ToQFont(formLook.Font));
    window->setPalette(qt::PaletteOf(Form));
    SetColors(*window, QPalette::Window, QPalette::WindowText, formLook);
    window->setAutoFillBackground(true);
    window->resize(ToLogical(formLook.Bounds.Width), ToLogical(formLook.Bounds.Height));
    Form.Window.Handle = HandleOf(window);

    // Made in creation order, which is the order the window's children are stacked and read
    // out in; Tab goes by the form's tab order.
    for (TNativeControl& control : Form.Controls) {
        QWidget* widget = NativeClassOf(NativeClasses, control, "Qt").Make(control, window);
        ConfigureCommon(*widget, control.Look);
        control.Handle = HandleOf(widget);
    }
    QWidget* previous = nullptr;
    for (const TNativeControl* control : InTabOrder(Form))
        if (control->Look.TabStop) {
            if (previous)
                QWidget::setTabOrder(previous, WidgetOf(control->Handle));
            previous = WidgetOf(control->Handle);
        }
}

// On the desktop a link is reached with the mouse; Tab goes through the form's own stops.
bool LinksAreTabStops() {
    return false;
}

void DestroyHandle(HWND Handle) {
    delete WidgetOf(Handle);
}

void SetVisible(HWND Handle, bool Visible) {
    QWidget* widget = WidgetOf(Handle);
    widget->setVisible(Visible);
    if (Visible && widget->isWindow()) {
        widget->raise();
        widget->activateWindow();
    }
}

void SetBounds(HWND Handle, const TBounds& Bounds) {
    ApplyBounds(*WidgetOf(Handle), Bounds);
}

void CentreOnScreen(HWND Form) {
    auto& window = *static_cast<TFormWindow*>(WidgetOf(Form));
    window.winId();
    qt::CentreOnScreen(window);
    window.CentreWhenFramed = true;
}

void MoveForm(HWND Form, int Left, int Top) {
    WidgetOf(Form)->move(ToLogical(Left), ToLogical(Top));
}

void SetFocus(HWND Control) {
    QWidget* widget = WidgetOf(Control);
    widget->setFocus(Qt::ActiveWindowFocusReason);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->moveCursor(QTextCursor::Start);
}

} // namespace vcl::widgetset
