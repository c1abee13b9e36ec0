#pragma once

// What the Qt backend tells assistive technology (AT-SPI) beyond Qt's defaults.

#include <QLabel>
#include <functional>

class QAccessibleInterface;
class QPlainTextEdit;

namespace vcl::qt {

// A line of text that is a link: a screen reader hears it as one and can follow it. The
// mouse follows it through the control's own click.
class TLinkLabel : public QLabel {
public:
    TLinkLabel(const QString& Text, std::function<void()> AFollow, QWidget* Parent);
    // Follows the link, once the caller has returned.
    void Follow();

private:
    std::function<void()> follow;
};

// The text of a memo's edit box as assistive technology reads and edits it.
QAccessibleInterface* MakePanelAccessible(QPlainTextEdit* Edit);

// Gives a form's window the role of a frame, a TLinkLabel that of a link with an action
// that follows it, and a memo's edit box MakePanelAccessible's text.
void InstallAccessibleInterfaces();

} // namespace vcl::qt
