#pragma once

// Helpers for tests that drive the real window on Qt's offscreen platform.

#include "U_Quorvane.h"
#include "WidgetSet.h"
#include "core/SystemColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

template <class TWidget = QWidget> TWidget* WidgetOf(const TControl* Control) {
    return dynamic_cast<TWidget*>(reinterpret_cast<QWidget*>(Control->Handle));
}

// What the screen's device pixel ratio makes of Qt's logical pixels.
inline double Ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The size of the font a widget draws with, in device pixels.
inline double DevicePixelSizeOf(const QWidget* Widget) {
    return QFontInfo(Widget->font()).pixelSize() * Ratio();
}

// Expects a widget's font to be Rule device pixels high. Where the screen's own ratio makes
// Qt's logical pixels larger than device pixels, it may be smaller by less than one of them.
inline void ExpectDeviceFontSize(const QWidget* Widget, int Rule) {
    const double size = DevicePixelSizeOf(Widget);
    EXPECT_LE(size, Rule);
    EXPECT_GT(size, Rule - Ratio());
}

// Expects a widget to cover Rule, given in device pixels, each edge to within the half pixel
// of Qt's logical pixels that converting it may round away.
inline void ExpectDeviceGeometry(const QWidget* Widget, QRect Rule) {
    const double ratio = Ratio();
    const QRect logical = Widget->geometry();
    const double slack = ratio / 2;
    EXPECT_NEAR(logical.x() * ratio, Rule.x(), slack) << "left";
    EXPECT_NEAR(logical.y() * ratio, Rule.y(), slack) << "top";
    EXPECT_NEAR((logical.x() + logical.width()) * ratio, Rule.x() + Rule.width(), slack) << "right";
    EXPECT_NEAR((logical.y() + logical.height()) * ratio, Rule.y() + Rule.height(), slack)
        << "bottom";
}

// Where text in the colour Ink lies in a control's picture as the window shows it, in
// device pixels: its first and last rows, and the picture's height.
struct InkRows {
    int first = -1;
    int last = -1;
    int height = 0;
};

inline InkRows InkRowsOf(const QWidget* Widget, QColor Ink) {
    const QImage picture = Widget->window()->grab(Widget->geometry()).toImage();
    const QColor background = Widget->window()->palette().color(QPalette::Window);
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    InkRows rows;
    rows.height = picture.height();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            // Nearer the ink than the background: text, antialiased edges included.
            if (const QColor pixel = picture.pixelColor(x, y);
                distance(pixel, Ink) * 2 < distance(background, Ink)) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                break;
            }
    return rows;
}

// The contrast of the text a widget shows against its background, read from the window's
// pixels inside its border: the commonest colour there is the background, and the one that
// stands out from it most is the text's.
inline double ShownTextContrast(const QWidget* Widget, int Border) {
    const QRect inside = Widget->geometry().adjusted(Border, Border, -Border, -Border);
    const QImage picture =
        Widget->window()
            ->grab(QRect(Widget->parentWidget()->mapTo(Widget->window(), inside.topLeft()),
                         inside.size()))
            .toImage();
    const auto plain = [](QRgb pixel) {
        return vcl::RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
    };
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double highest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        highest = std::max(highest, vcl::ContrastRatio(plain(it.key()), plain(background)));
    return highest;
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

// Runs the program's message loop, Doing first thing in it, until the loop ends by itself
// or Milliseconds have passed; whether it ended by itself.
inline bool MessageLoopEndsAfter(const std::function<void()>& Doing, int Milliseconds) {
    bool ended = true;
    QTimer::singleShot(0, qApp, Doing);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ended = false;
        QApplication::quit();
    });
    guard.start(Milliseconds);
    vcl::widgetset::RunMessageLoop();
    return ended;
}

// What a message box showed while it was up.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool explanationVisible = false;
    bool applicationModal = false;
    QPoint centre;
    const QWidget* owner = nullptr;
    // Whether a click on the puzzle and typing, sent as the desktop sends them, changed it.
    bool mainWindowTookInput = false;
    QColor background;
    double textContrast = 0;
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
        bool tookInput = false;
        if (Form1 && Form1->Memo1) {
            auto* memo =
                qobject_cast<QPlainTextEdit*>(reinterpret_cast<QWidget*>(Form1->Memo1->Handle));
            QWindow* main = memo->window()->windowHandle();
            const QString before = memo->toPlainText();
            QTest::mouseClick(main, Qt::LeftButton, {},
                              memo->geometry().topLeft() + QPoint(20, 10));
            QTest::keyClick(main, Qt::Key_Z);
            tookInput = memo->toPlainText() != before;
        }
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        shown = ShownBox{box->windowTitle(),
                         box->text(),
                         box->icon(),
                         box->buttons(),
                         Form1 && Form1->Memo2 && WidgetOf(Form1->Memo2)->isVisible(),
                         box->windowModality() == Qt::ApplicationModal,
                         box->frameGeometry().center(),
                         box->parentWidget(),
                         tookInput,
                         box->palette().color(QPalette::Window),
                         label ? ShownTextContrast(label, 0) : 0};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start();
    // A box that nothing answered is closed; the timer goes with this call.
    QTimer unanswered;
    unanswered.setSingleShot(true);
    QObject::connect(&unanswered, &QTimer::timeout, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    unanswered.start(5000);
    Trigger();
    return shown;
}
