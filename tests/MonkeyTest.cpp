// Thousands of random actions on the real window, as an impatient person or a stuck key
// would give them, seeded so that a failure can be replayed:
//
//   QUORVANE_MONKEY_SEED=N QUORVANE_MONKEY_ACTIONS=M tests/monkey_test

#include "WindowTestSupport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <random>
#include <unistd.h>

namespace {

// The full sentence a box must show, compared character for character in AnswerBox. The count is
// spelled out in it, so a change to the message's wording has to be made here too.
const QString Answer = "Between 100 and 999 I counted 320 odd numbers with no repeated digits.";

// Default stands in when the variable is unset or does not hold an unsigned number, as with "-5"
// or "many". "0" is a number and comes back as 0, so a caller that divides by the result has to
// guard against it.
unsigned EnvironmentNumber(const char* Name, unsigned Default) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(Name).toUInt(&ok);
    return ok ? value : Default;
}

// The process's resident memory, in bytes.
long ResidentBytes() {
    // What the allocator keeps free for later does not count.
    malloc_trim(0);
    // The first two numbers in statm are the total and the resident size, both in pages, so the
    // first is read just to get past it. If the file cannot be opened, both stay 0 and so does the
    // result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Counts what the footer asks the desktop to open.
class UrlCounter : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    // Qt finds this slot by the name "open" passed to setUrlHandler, so the name, the single QUrl
    // parameter and Q_OBJECT belong together.
    void open(const QUrl&) { ++opened; }
};

// Draws its actions from one seeded generator and answers message boxes from a timer while the
// action that raised them waits. The answers are drawn from the same generator, so adding,
// removing or reordering a draw changes what a given seed plays.
class Monkey {
public:
    Monkey(unsigned Seed, QWidget* Window) : random(Seed), window(Window) {
        // Whenever a box is up, it is read and dismissed, one way or another.
        boxWatcher.setInterval(1);
        // A modal box keeps the action that raised it inside the box's own event loop, so code
        // after the click cannot dismiss it. The timer fires within that loop.
        QObject::connect(&boxWatcher, &QTimer::timeout, [this] { AnswerBox(); });
        boxWatcher.start();
    }

    void Act() {
        boxSeen = false;
        // The bounds below are shares of 10000: ClickControl gets one action in five, while the
        // four rolls from 6000 to 6003 give about four huge pastes in 10000 actions.
        const int roll = Between(0, 9999);
        if (roll < 2000)
            ClickControl();
        else if (roll < 3500)
            ClickAnywhere();
        else if (roll < 6000)
            Type();
        else if (roll < 6004)
            PasteHugeText();
        else if (roll < 7000)
            QTest::keyClick(Target(), Between(0, 1) ? Qt::Key_Tab : Qt::Key_Backtab);
        else if (roll < 8000)
            PressTheButton();
        else if (roll < 8800)
            Resize();
        else if (roll < 9000)
            MinimiseAndRestore();
        else
            PressSomeKey();
        // Updated once the action has returned, so AnswerBox, which runs in the middle of it,
        // still sees whether an earlier action solved the puzzle. Set before AnswerBox's
        // visibility check, it would make the first box expect the explanation to be shown
        // already.
        if (boxSeen)
            solved = true;
        // Once revealed, the explanation stays.
        if (solved) {
            ASSERT_TRUE(Form1->Memo2->Visible);
            // isVisibleTo leaves the window's own state out of the question, so the check does not
            // depend on whether the window itself is showing.
            ASSERT_TRUE(WidgetOf(Form1->Memo2)->isVisibleTo(window));
        } else {
            ASSERT_FALSE(WidgetOf(Form1->Memo2)->isVisibleTo(window));
        }
    }

    int Solves() const { return solves; }
    int FooterClicks() const { return footerClicks; }
    qsizetype PastedCharacters() const { return pasted; }
    // AnswerBox runs from the timer, where an ASSERT would leave just that call. It records
    // problems here instead, and the test's loop looks at them after each action.
    std::vector<std::string> Failures;

private:
    std::mt19937 random;
    QWidget* window;
    QTimer boxWatcher;
    bool boxSeen = false;
    bool solved = false;
    int solves = 0;
    int footerClicks = 0;
    qsizetype pasted = 0;

    // Both ends can come up, and Low must not exceed High. Hence the size checks before a position
    // is drawn: a width of 0 would ask for Between(0, -1).
    int Between(int Low, int High) { return std::uniform_int_distribution(Low, High)(random); }

    QWidget* Target() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : window;
    }

    void AnswerBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire again while a simulated click or key is still dismissing the box. The
        // mark, kept as a property on the box itself, has it counted and answered once.
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        ++solves;
        if (box->text() != Answer)
            Failures.push_back("the box said " + box->text().toStdString());
        if (WidgetOf(Form1->Memo2)->isVisibleTo(window) != solved)
            Failures.push_back("the explanation was " + std::string(solved ? "hidden" : "shown") +
                               " while the box was up");
        boxSeen = true;
        switch (Between(0, 3)) {
        case 0:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            box->close();
            break;
        }
    }

    // Position is in Widget's coordinates. A text edit takes mouse events on its viewport, which
    // lies inside the frame, so the point is translated: with a frame one pixel wide, (0, 0)
    // becomes (-1, -1).
    void Click(QWidget* Widget, QPoint Position) {
        QWidget* receiver = Widget;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(Widget)) {
            receiver = edit->viewport();
            Position = receiver->mapFrom(Widget, Position);
        }
        // A click inside a label is expected to open one page. The test compares this tally with
        // what UrlCounter received.
        if (qobject_cast<QLabel*>(Widget) && receiver->rect().contains(Position))
            ++footerClicks;
        QTest::mouseClick(receiver, Qt::LeftButton, {}, Position);
    }

    void ClickControl() {
        const TControl* controls[] = {Form1->Memo1, Form1->Memo2, Form1->SolveBtn,
                                      Form1->StaticText1};
        QWidget* widget = WidgetOf(controls[Between(0, 3)]);
        // The second memo stays hidden until the puzzle is solved, so an action that picks it
        // before then does nothing.
        if (!widget->isVisible() || widget->width() < 1 || widget->height() < 1)
            return;
        Click(widget, {Between(0, widget->width() - 1), Between(0, widget->height() - 1)});
    }

    void ClickAnywhere() {
        if (window->width() < 1 || window->height() < 1)
            return;
        const QPoint position(Between(0, window->width() - 1), Between(0, window->height() - 1));
        QWidget* child = window->childAt(position);
        // childAt gives the innermost widget, such as a text edit's viewport. Climbing to the
        // window's direct child lets Click recognise the edit or the label by its class.
        while (child && child->parentWidget() != window)
            child = child->parentWidget();
        if (child)
            Click(child, child->mapFrom(window, position));
        else
            QTest::mouseClick(window, Qt::LeftButton, {}, position);
    }

    // Letters from several scripts, and one from outside the basic plane, as a keyboard
    // layout or an input method would send them.
    void Type() {
        static const QStringList keys =
            QString::fromUtf8(
                "a b c x y z A Q Z 0 7 9 . , ; ! ? ' \" ( - \u00e9 \u00df \u20ac \u00fc \u6f22 "
                "\u5b57 \u0416 \u05d0 \U0001F642")
                .split(' ');
        QWidget* target = Target();
        for (int i = Between(1, 20); i > 0; --i) {
            const QString& text = keys[Between(0, static_cast<int>(keys.size()) - 1)];
            if (text.size() == 1 && text[0].unicode() < 0x80)
                QTest::keyClick(target, text[0].toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        }
    }

    void PasteHugeText() {
        TMemo* memo = Between(0, 1) ? Form1->Memo1 : Form1->Memo2;
        auto* edit = WidgetOf<QPlainTextEdit>(memo);
        if (!edit->isVisible())
            return;
        QString line = QString("0123456789 ").repeated(8) + '\n';
        // A line is 8 * 11 + 1 = 89 characters, and 10485760 / 89 gives 117817 whole lines, so the
        // text has 10485713 characters.
        const QString text = line.repeated(10 * 1024 * 1024 / line.size());
        QApplication::clipboard()->setText(text);
        edit->setFocus();
        // With everything selected first, the paste replaces the panel's text instead of adding to
        // it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        pasted += text.size();
        // Emptied so that the clipboard's copy of the text does not count as memory the window has
        // kept.
        QApplication::clipboard()->clear();
    }

    void PressTheButton() {
        QWidget* button = WidgetOf(Form1->SolveBtn);
        if (!button->isVisible())
            return;
        button->setFocus();
        QTest::keyClick(button, Between(0, 1) ? Qt::Key_Space : Qt::Key_Return);
    }

    void Resize() {
        const QSize screen = window->screen()->size();
        window->resize(Between(1, screen.width()), Between(1, screen.height()));
    }

    void MinimiseAndRestore() {
        window->showMinimized();
        // Lets the window handle being minimised before it is asked to come back.
        QApplication::processEvents();
        window->showNormal();
    }

    void PressSomeKey() {
        constexpr Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Up,
                                    Qt::Key_Down,   Qt::Key_Home,      Qt::Key_End,
                                    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return,
                                    Qt::Key_Escape, Qt::Key_PageDown,  Qt::Key_F1};
        QTest::keyClick(Target(), keys[Between(0, std::size(keys) - 1)]);
    }
};

using MonkeyOnTheWindow = MainWindowFixture;

TEST_F(MonkeyOnTheWindow, NothingItDoesBreaksTheAnswerOrTheExplanation) {
    const unsigned seed = EnvironmentNumber("QUORVANE_MONKEY_SEED", 20261222);
    // Where the tests run many times slower than usual, as under emulation, as many times fewer.
    const unsigned slowness = std::max(1u, EnvironmentNumber("QUORVANE_SLOWNESS", 1));
    // A slowness of 20 gives 500 actions by default; a number set in the environment is taken as
    // it is. The max above keeps a slowness of 0 from dividing by zero.
    const unsigned actions = EnvironmentNumber("QUORVANE_MONKEY_ACTIONS", 10000 / slowness);
    SCOPED_TRACE(testing::Message() << "replay with QUORVANE_MONKEY_SEED=" << seed
                                    << " QUORVANE_MONKEY_ACTIONS=" << actions);
    UrlCounter opener;
    QDesktopServices::setUrlHandler("https", &opener, "open");
    const long memoryBefore = ResidentBytes();

    Monkey monkey(seed, window);
    // An ASSERT that fails inside Act returns from Act alone, so the loop has to ask for a fatal
    // failure itself.
    for (unsigned action = 1; action <= actions && !HasFatalFailure(); ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        monkey.Act();
        ASSERT_TRUE(monkey.Failures.empty()) << monkey.Failures.front();
    }
    QDesktopServices::unsetUrlHandler("https");

    // Without a single solve, the checks on the box and on the revealed explanation would have
    // passed without being tried.
    EXPECT_GT(monkey.Solves(), 0) << "the monkey never solved the puzzle";
    EXPECT_EQ(opener.opened, monkey.FooterClicks()) << "one page opened for each footer click";
    const long grown = ResidentBytes() - memoryBefore;
    // What was pasted stays in the panels: Qt holds each character as UTF-16 with its share of
    // the line layout and of the undo step, about six bytes in all. Beyond that and the
    // caches of glyphs typed, nothing may pile up.
#if !defined(__SANITIZE_ADDRESS__) // which keeps freed memory in quarantine
    const long pastedBytes = static_cast<long>(monkey.PastedCharacters());
    // One paste of 10485713 characters allows about 80 MiB on top of the fixed 32 MiB; with no
    // paste, the 32 MiB is the whole allowance.
    EXPECT_LE(grown, 8 * pastedBytes + 32L * 1024 * 1024)
        << "grown by " << grown / 1024 << " KiB; pasted " << pastedBytes / 1024 << " KiB";
#endif
    std::printf("monkey: seed %u, %u actions, %d solves, %d footer clicks, %lld characters "
                "pasted, memory grown by %ld KiB\n",
                seed, actions, monkey.Solves(), monkey.FooterClicks(),
                static_cast<long long>(monkey.PastedCharacters()), grown / 1024);
}

} // namespace

#include "MonkeyTest.moc"
