#pragma once

// Helpers for tests that drive the real window on Qt's offscreen platform.

#include "U_Quorvane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

template <class TWidget = QWidget> TWidget* WidgetOf(const TControl* Control) {
    return dynamic_cast<TWidget*>(reinterpret_cast<QWidget*>(Control->Handle));
}

// How many lines a memo takes to show its text through the last line that is not empty,
// word-wrapped lines counted as they show; -1 if that last line is not wholly in view.
inline int ShownTextLineCount(const TMemo* Memo) {
    auto* edit = WidgetOf<QPlainTextEdit>(Memo);
    QTextBlock last = edit->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    if (edit->cursorRect(end).bottom() >= edit->viewport()->height())
        return -1;
    int lines = 0;
    for (QTextBlock block = edit->document()->begin(); block != last.next(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

// Builds Form1 from the program's own description and shows it, as the program does.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        Form1->Show();
        window = WidgetOf(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    QWidget* window = nullptr;
};

// What a message box showed while it was up.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool explanationVisible = false;
    bool applicationModal = false;
    QPoint centre;
};

// Runs Trigger, which is expected to open a modal message box; records the box and
// presses its OK button. Returns nothing recorded if no box appeared.
inline std::optional<ShownBox> AnswerMessageBox(const std::function<void()>& Trigger) {
    std::optional<ShownBox> shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || shown)
            return;
        shown = ShownBox{box->windowTitle(),
                         box->text(),
                         box->icon(),
                         box->buttons(),
                         Form1->Memo2 && WidgetOf(Form1->Memo2)->isVisible(),
                         box->windowModality() == Qt::ApplicationModal,
                         box->frameGeometry().center()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start();
    QTimer::singleShot(5000, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    Trigger();
    return shown;
}
