#include "QtAccessibility.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <utility>

namespace vcl::qt {

TLinkLabel::TLinkLabel(const QString& Text, std::function<void()> AFollow, QWidget* Parent)
    : QLabel(Text, Parent), follow(std::move(AFollow)) {
    // Qt made this object's accessible interface while the object was still being made, as
    // a plain QLabel; made anew when it is next asked for, it is a link's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void TLinkLabel::Follow() {
    // An assistive technology's request is answered first; what the link opens comes after.
    QMetaObject::invokeMethod(
        this, [this] { follow(); }, Qt::QueuedConnection);
}

namespace {

// A link: no tab stop (the widget takes no focus), one action, which follows it.
class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TLinkLabel* Link) : QAccessibleWidget(Link, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& ActionName) override {
        if (ActionName == pressAction())
            static_cast<TLinkLabel*>(widget())->Follow();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Qt asks for each class of an object, from its own up to QObject, until a factory answers;
// factories installed later are asked first.
QAccessibleInterface* AccessibleInterfaceOf(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1StringView("QLabel"))
        if (auto* link = dynamic_cast<TLinkLabel*>(Object))
            return new TLinkAccessible(link);
    if (ClassName == QLatin1StringView("QPlainTextEdit"))
        return MakePanelAccessible(static_cast<QPlainTextEdit*>(Object));
    // A form's window is a plain QWidget, which Qt would announce as a filler.
    if (ClassName == QLatin1StringView("QWidget") && Object->isWidgetType() &&
        Object->metaObject() == &QWidget::staticMetaObject) {
        auto* window = static_cast<QWidget*>(Object);
        if (window->isWindow())
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(AccessibleInterfaceOf);
}

} // namespace vcl::qt
