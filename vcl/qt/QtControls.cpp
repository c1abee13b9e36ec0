// Forms and controls as Qt widgets: each is made once from its control's properties and
// owned by the form's window.

#include "NativeClasses.h"
#include "QtAccessibility.h"
#include "QtConvert.h"
#include "QtMemoEdit.h"
#include "TForm.h"
#include "TabOrder.h"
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
#include <QTextDocument>
#include <array>
#include <utility>

namespace vcl::widgetset {

namespace {

using qt::FromText;
using qt::HandleOf;
using qt::ToLogical;
using qt::WidgetOf;

// Converted edge by edge, so that controls that meet in device pixels still meet.
void ApplyBounds(const TControl& Control) {
    const int left = ToLogical(Control.Left);
    const int top = ToLogical(Control.Top);
    WidgetOf(Control)->setGeometry(left, top, ToLogical(Control.Left + Control.Width) - left,
                                   ToLogical(Control.Top + Control.Height) - top);
}

// The form's window; it tells the face of its resizes and closes.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& AForm) : form(AForm) {}
    // Set when the form is centred, until the window is first drawn.
    bool CentreWhenFramed = false;

protected:
    void paintEvent(QPaintEvent* Event) override {
        QWidget::paintEvent(Event);
        if (std::exchange(CentreWhenFramed, false))
            qt::CentreOnceFramed(*this);
    }

    // The face decides what closing means: it hides the form, and ends the program with the
    // main one.
    void closeEvent(QCloseEvent* Event) override {
        Event->ignore();
        form.Close();
    }

    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        form.ClientResized(qt::ToDevice(Event->size().width()),
                           qt::ToDevice(Event->size().height()));
    }

private:
    TForm& form;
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
                control.Click();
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

QWidget* CreateMemo(TMemo& Memo, const TNativeLook& Look, QWidget* Window) {
    auto* edit = new qt::TMemoEdit(Window);
    edit->setPlainText(FromText(Memo.Text("\n")));
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Qt's default of 4 pixels would wrap lines that were laid out to fit.
    edit->document()->setDocumentMargin(qt::EditTextMargin / qt::DevicePixelRatio());
    SetColors(*edit, QPalette::Base, QPalette::Text, Look);
    edit->viewport()->installEventFilter(new TClickWatcher(Memo, edit));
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

QWidget* CreateButton(TButton& Button, const TNativeLook&, QWidget* Window) {
    auto* button = new QPushButton(FromText(Button.Caption), Window);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(new TReturnPresses(button));
    QObject::connect(button, &QPushButton::clicked, button, [&Button] { Button.Click(); });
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

QWidget* CreateStaticText(TStaticText& Text, const TNativeLook& Look, QWidget* Window) {
    QLabel* label = Look.LinkAddress.empty()
                        ? new QLabel(FromText(Text.Caption), Window)
                        : new qt::TLinkLabel(
                              FromText(Text.Caption), [&Text] { Text.Click(); }, Window);
    label->setTextFormat(Qt::PlainText);
    // As a Windows static text, the line starts at the top, so that the row the label keeps
    // below its text stays free.
    label->setAlignment(HorizontalAlignment(Look.Alignment) | Qt::AlignTop);
    SetColors(*label, QPalette::Window, QPalette::WindowText, Look);
    label->setAutoFillBackground(Look.FillsBackground);
    label->installEventFilter(new TClickWatcher(Text, label));
    return label;
}

// The native control of each class, made from the control and its look.
constexpr std::array NativeClasses{
    NativeClass<CreateMemo>(),
    NativeClass<CreateButton>(),
    NativeClass<CreateStaticText>(),
};
static_assert(CoversControlClasses(NativeClasses));

void ConfigureCommon(QWidget& Widget, TControl& Control, const TNativeLook& Look) {
    Widget.setObjectName(FromText(Control.Name));
    Widget.setFont(qt::ToQFont(Look.Font));
    Widget.setFocusPolicy(Look.TabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (Look.Cursor == crHandPoint)
        Widget.setCursor(Qt::PointingHandCursor);
    Widget.setAccessibleName(FromText(Look.AccessibleName));
    Control.Handle = HandleOf(&Widget);
    ApplyBounds(Control);
    Widget.setVisible(Control.Visible);
}

} // namespace

void CreateFormHandle(TForm& Form) {
    auto* window = new TFormWindow(Form);
    window->setObjectName(FromText(Form.Name));
    window->setWindowTitle(FromText(Form.Caption));
    const TNativeLook formLook = Form.Look();
    window->setFont(qt::ToQFont(formLook.Font));
    window->setPalette(qt::PaletteOf(Form));
    SetColors(*window, QPalette::Window, QPalette::WindowText, formLook);
    window->setAutoFillBackground(true);
    window->resize(ToLogical(Form.ClientWidth), ToLogical(Form.ClientHeight));
    Form.Handle = HandleOf(window);

    for (TComponent* component : Form.Components())
        if (auto* control = dynamic_cast<TControl*>(component)) {
            const TNativeLook look = control->Look();
            QWidget* widget =
                NativeClassOf(NativeClasses, *control, "Qt").Make(*control, look, window);
            ConfigureCommon(*widget, *control, look);
        }

    const std::vector<TControl*> stops = TabStopsOf(Form);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*stops[i - 1]), WidgetOf(*stops[i]));
}

// On the desktop a link is reached with the mouse; Tab goes through the form's own stops.
bool LinksAreTabStops() {
    return false;
}

void DestroyHandle(TControl& Control) {
    delete WidgetOf(Control);
    Control.Handle = nullptr;
}

void SetVisible(TControl& Control, bool Visible) {
    QWidget* widget = WidgetOf(Control);
    widget->setVisible(Visible);
    if (Visible && widget->isWindow()) {
        widget->raise();
        widget->activateWindow();
    }
}

void SetBounds(TControl& Control) {
    ApplyBounds(Control);
}

void CentreOnScreen(TForm& Form) {
    auto& window = *static_cast<TFormWindow*>(WidgetOf(Form));
    window.winId();
    qt::CentreOnScreen(window);
    window.CentreWhenFramed = true;
}

void MoveForm(TForm& Form, int Left, int Top) {
    WidgetOf(Form)->move(ToLogical(Left), ToLogical(Top));
}

void SetFocus(TControl& Control) {
    QWidget* widget = WidgetOf(Control);
    widget->setFocus(Qt::ActiveWindowFocusReason);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->moveCursor(QTextCursor::Start);
}

} // namespace vcl::widgetset
