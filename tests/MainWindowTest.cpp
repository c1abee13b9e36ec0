/*
 * Drives the real main window through Qt events and checks its look, texts, focus, resizing,
 * solving and closing. The fixture provides the loaded form as Form1 and its native window as
 * window; WidgetOf leads from a control to the Qt widget that is examined or clicked. Solving
 * opens a modal box, so those clicks go through AnswerMessageBox, which hands back what the box
 * showed, or nothing if none came up. Tests that need the explanation panel first make it visible
 * or solve once, since it starts hidden.
 */
#include "WidgetSet.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

const QString Answer = "Between 100 and 999 I counted 320 odd numbers with no repeated digits.";

// Compared character for character, so the trailing and doubled spaces are part of what is
// expected.
const QStringList PuzzleLines{
    "The entry code for the quorvane is a three-digit odd number ",
    "with no repeated  digits.  If you want to try to break in, what is the ",
    "maximum number of entry codes you'll have to try?  (Remember that ",
    "three-digit  numbers cannot start with zero.)",
    "",
    "Source: The Mensa Puzzle Page-A-Day Calender for April 12, 2010.",
    "",
    "Click the Solve it\" button to run the program which examines all 3-digit ",
    "integers and counts odd numbers with no repeated digits.",
};

// The last, empty entry stands for the line break that ends the text: splitting at newlines leaves
// an empty piece after it.
const QStringList ExplanationLines{
    "The Mensa Calendar derives it like this:",
    "",
    "There are 5 odd number choices for the third digit (1,3,5,7, or 9).",
    "",
    "For each of these, there are 8 choices for the 1st digit (not 0 and not the ",
    "chosen final digit).",
    "",
    "For each 1st and 3rd chosen, there are 8 choices for the 2nd digit (not the ",
    "1st and not the 3rd).",
    "",
    "So in total, there are 5 x 8 x 8 = 320 valid entry codes!",
    "",
};

// Splits at the text's own line breaks and keeps empty pieces, so blank lines count as entries.
// Lines that merely wrap on screen are not split; ShownTextLineCount is used for those.
QStringList LinesOf(const TMemo* Memo) {
    return WidgetOf<QPlainTextEdit>(Memo)->toPlainText().split('\n');
}

// Receives what the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot taking a QUrl, and renaming it means changing the string given to setUrlHandler.
    // Repeated addresses are kept, which lets a test see a double opening.
    void open(const QUrl& url) { opened += url; }
};

using MainWindow = MainWindowFixture;

TEST_F(MainWindow, TheWindowIsAsDescribed) {
    EXPECT_EQ(Form1->Name, "Form1");
    EXPECT_EQ(window->windowTitle(), "The Quorvane Problem");
    EXPECT_EQ(window->size(), QSize(888, 633)) << "the client area, at the design density";
    // The window's background is compared with the desktop's button colour, not its window colour,
    // as the form is painted in the button face.
    EXPECT_EQ(window->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button))
        << "clBtnFace";
    EXPECT_EQ(window->font().family(), "Arial");
    EXPECT_EQ(window->font().pixelSize(), 14);
    EXPECT_FALSE(window->font().bold());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    // The whole screen is used, without leaving out any area reserved for panels or task bars.
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->frameGeometry().center(), screen.center()) << "opened centred";
}

// What one control should look like. The bounds are relative to the window's client area, and
// boldUnderlined covers two font properties that are expected to go together.
struct ControlSetting {
    const char* name;
    QRect bounds;
    int tabOrder;
    QColor background; // invalid: the window's own
    int fontPixels;
    QColor fontColor;
    bool boldUnderlined;
    bool visible;
};

TEST_F(MainWindow, TheControlsAreAsDescribed) {
    // The footer's height is its line's (checked below), docked at the bottom.
    const int footerHeight = WidgetOf(Form1->StaticText1)->height();
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // The rows must stay in the order of the form's components, because they are matched by index.
    // The footer's top follows from its height: were it 20 pixels high, it would start at 633 - 20
    // = 613.
    const ControlSetting settings[] = {
        {"StaticText1", QRect(0, 633 - footerHeight, 888, footerHeight), 0, QColor(), 17,
         QColor(0, 0, 255), true, true},
        {"Memo1", QRect(41, 54, 664, 227), 1, QColor(255, 255, 221), 20, windowText, false, true},
        {"Memo2", QRect(40, 304, 665, 273), 2, QColor(255, 255, 128), 20, windowText, false, false},
        {"SolveBtn", QRect(732, 51, 86, 29), 3, QColor(), 14, windowText, false, true},
    };
    // Stops on a mismatch, since the loop below indexes the components by the table's length.
    ASSERT_EQ(Form1->Components().size(), std::size(settings));
    for (std::size_t i = 0; i < std::size(settings); ++i) {
        const ControlSetting& expected = settings[i];
        SCOPED_TRACE(expected.name);
        // Components need not be controls, so the cast is checked before the result is used.
        auto* control = dynamic_cast<TControl*>(Form1->Components()[i]);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name, expected.name) << "in the order of the description";
        EXPECT_EQ(control->TabOrder, expected.tabOrder);
        QWidget* widget = WidgetOf(control);
        EXPECT_EQ(widget->geometry(), expected.bounds);
        EXPECT_EQ(widget->font().family(), "Arial");
        EXPECT_EQ(widget->font().pixelSize(), expected.fontPixels);
        EXPECT_EQ(widget->font().bold(), expected.boldUnderlined);
        EXPECT_EQ(widget->font().underline(), expected.boldUnderlined);
        EXPECT_EQ(widget->isVisible(), expected.visible);
        // Qt draws text from a different palette role for each kind of widget: Text in an edit
        // box, WindowText in a label and ButtonText in a button. Reading the wrong role would
        // compare a colour that is not the one drawn.
        const QPalette::ColorRole text = qobject_cast<QPlainTextEdit*>(widget) ? QPalette::Text
                                         : qobject_cast<QLabel*>(widget) ? QPalette::WindowText
                                                                         : QPalette::ButtonText;
        // The button's text colour is left unchecked, so the fontColor in its row has no effect.
        if (text != QPalette::ButtonText) {
            EXPECT_EQ(widget->palette().color(text), expected.fontColor);
        }
        // Only the two panels give a background of their own, and an edit box paints it from the
        // Base role.
        if (expected.background.isValid()) {
            EXPECT_EQ(widget->palette().color(QPalette::Base), expected.background);
        }
    }
}

TEST_F(MainWindow, ThePanelsHoldTheirTexts) {
    EXPECT_EQ(LinesOf(Form1->Memo1), PuzzleLines);
    EXPECT_EQ(LinesOf(Form1->Memo2), ExplanationLines);
    // The panel must be on show before its lines in view can be counted.
    Form1->Memo2->Visible = true;
    EXPECT_EQ(ShownTextLineCount(Form1->Memo1), 9) << "in view, and no line wraps";
    // One fewer than the twelve entries of ExplanationLines: the empty one at the end is not
    // counted, while the blank lines in between are.
    EXPECT_EQ(ShownTextLineCount(Form1->Memo2), 11);
}

TEST_F(MainWindow, ThePanelsAreEditableWrappingBoxesThatTabLeaves) {
    for (const TMemo* memo : {Form1->Memo1, Form1->Memo2}) {
        auto* edit = WidgetOf<QPlainTextEdit>(memo);
        SCOPED_TRACE(memo->Name);
        EXPECT_FALSE(edit->isReadOnly());
        EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Without this an edit box would insert a tab character and keep the focus.
        EXPECT_TRUE(edit->tabChangesFocus());
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_NE(edit->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    }
    auto* memo1 = WidgetOf<QPlainTextEdit>(Form1->Memo1);
    QTest::keyClick(memo1, Qt::Key_Return);
    // The caret is at the start, so Return puts an empty line in front and the nine lines become
    // ten.
    EXPECT_EQ(LinesOf(Form1->Memo1).size(), PuzzleLines.size() + 1) << "Return breaks the line";
}

TEST_F(MainWindow, TheButtonIsAPlainTabStop) {
    auto* button = WidgetOf<QPushButton>(Form1->SolveBtn);
    EXPECT_EQ(button->text(), "Solve it");
    EXPECT_FALSE(button->isDefault());
    // Checked apart from isDefault, because an auto-default button in a dialog can become the
    // default one when it gets the focus.
    EXPECT_FALSE(button->autoDefault());
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(button->shortcut().isEmpty()) << "no accelerator key";

    // Neither the form's default button nor its cancel button: Return in a panel breaks the
    // line, and Escape does nothing.
    auto* memo1 = WidgetOf<QPlainTextEdit>(Form1->Memo1);
    memo1->setFocus();
    // All three keys are sent inside one call, so a box opened by any of them would be caught.
    const auto box = AnswerMessageBox([&] {
        QTest::keyClick(memo1, Qt::Key_Escape);
        QTest::keyClick(memo1, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Escape);
    });
    // The message reads box->text, which is fine only because GoogleTest evaluates it when the
    // check fails, that is, when there is a box.
    EXPECT_FALSE(box) << "a key solved the puzzle: " << box->text.toStdString();
    // Exactly one line break before the text shows that Return reached the panel and that Escape
    // left its text alone.
    EXPECT_TRUE(memo1->toPlainText().startsWith("\nThe entry code"));
}

TEST_F(MainWindow, TheFooterIsACentredLinkOnTheWindowsColour) {
    auto* footer = WidgetOf<QLabel>(Form1->StaticText1);
    EXPECT_EQ(footer->text(),
              "Copyright (C) 2026, The Quorvane Project, https://quorvane.example.org/");
    EXPECT_TRUE(footer->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(footer->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(footer->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(footer->autoFillBackground()) << "the window's colour shows through";
    EXPECT_GE(footer->height(), footer->fontMetrics().height()) << "its text fits";
    // With the check above, this keeps the height at one line or more but below two, without tying
    // the test to the exact metrics of the installed font.
    EXPECT_LT(footer->height(), 2 * footer->fontMetrics().height()) << "a line high";
    // Looks for the rows holding the link's blue. The first and last rows of the label must be
    // free of it, since ink touching an edge suggests that letters were cut off there.
    const InkRows rows = InkRowsOf(footer, QColor(0, 0, 255));
    EXPECT_GT(rows.first, 0) << "the tops of the letters are cut";
    EXPECT_LT(rows.last, rows.height - 1) << "the descenders or the underline are cut";
}

TEST_F(MainWindow, StartsWithThePuzzleFocusedAndTheExplanationHidden) {
    // Qt reports no focus widget until the window is active, so the checks below would fail if
    // they ran too early.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* memo1 = WidgetOf<QPlainTextEdit>(Form1->Memo1);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(memo1->textCursor().position(), 0) << "the caret at the start";
    EXPECT_FALSE(Form1->Memo2->Visible);
    EXPECT_FALSE(WidgetOf(Form1->Memo2)->isVisible());

    // Typed into whichever widget has the focus rather than into memo1 directly, so the text shows
    // where a user's typing would land.
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_TRUE(memo1->toPlainText().startsWith("xThe entry code")) << "typing goes there";
}

TEST_F(MainWindow, TabMovesThroughTheVisibleTabStops) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* memo1 = WidgetOf(Form1->Memo1);
    QWidget* button = WidgetOf(Form1->SolveBtn);

    // Each Tab goes to the current focus widget, so the test follows the cycle as a user would:
    // puzzle, button, puzzle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button) << "past the hidden explanation";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), memo1) << "and never to the footer";

    // Showing the explanation puts it between the other two, as its tab order of 2 lies between
    // the puzzle's 1 and the button's 3.
    Form1->Memo2->Visible = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Form1->Memo2)) << "shown, it joins the cycle";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

// Two rounds are needed because the first solve changes the window: the explanation is hidden
// behind the first box but already visible behind the second. Everything else about the box must
// be the same both times.
TEST_F(MainWindow, SolvingReportsTheCountThenRevealsTheExplanation) {
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        const auto box =
            AnswerMessageBox([] { QTest::mouseClick(WidgetOf(Form1->SolveBtn), Qt::LeftButton); });
        // Stops here if no box came, since each check below reads from it.
        ASSERT_TRUE(box) << "no message box appeared";
        EXPECT_EQ(box->caption, "window_test") << "the title rule, on this test's executable";
        EXPECT_EQ(box->text, Answer);
        EXPECT_EQ(box->icon, QMessageBox::NoIcon);
        ASSERT_EQ(box->buttons.size(), 1);
        EXPECT_TRUE(box->applicationModal);
        EXPECT_FALSE(box->mainWindowTookInput) << "a click and typing reached the main window";
        EXPECT_EQ(box->centre, window->screen()->geometry().center()) << "centred on the screen";
        EXPECT_EQ(box->owner, window) << "the main window's, which the desktop keeps it above";
        // False on the first click and true on the second. This pins the order: the panel is
        // revealed only after the first box has been answered, not before it opens.
        EXPECT_EQ(box->explanationVisible, click == 2) << "hidden until the first OK";
        EXPECT_TRUE(Form1->Memo2->Visible);
        EXPECT_TRUE(WidgetOf(Form1->Memo2)->isVisible());
    }
}

// Shows that no count carries over from one solve to the next; a total that was not reset would
// give 640 on the second click. The asserts stop at the first wrong round instead of repeating the
// failure.
TEST_F(MainWindow, AHundredSolvesInARowGiveTheSameAnswer) {
    for (int click = 1; click <= 100; ++click) {
        const auto box =
            AnswerMessageBox([] { QTest::mouseClick(WidgetOf(Form1->SolveBtn), Qt::LeftButton); });
        ASSERT_TRUE(box) << "no box at click " << click;
        ASSERT_EQ(box->text, Answer) << "at click " << click;
        ASSERT_TRUE(WidgetOf(Form1->Memo2)->isVisible());
    }
}

TEST_F(MainWindow, TheSolveButtonWorksFromTheKeyboard) {
    auto* button = WidgetOf(Form1->SolveBtn);
    button->setFocus();
    // Key_Return is the main key and Key_Enter the one on the keypad. Qt treats them as different
    // keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const auto box = AnswerMessageBox([&] { QTest::keyClick(button, key); });
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, Answer);
    }
}

TEST_F(MainWindow, WhatIsTypedIntoThePanelsChangesNothing) {
    auto* memo1 = WidgetOf<QPlainTextEdit>(Form1->Memo1);
    // Numbers are typed on purpose, to show that the count does not read its range from the
    // panel's text.
    QTest::keyClicks(memo1, "999 and 1000 ");
    auto solve = [] { QTest::mouseClick(WidgetOf(Form1->SolveBtn), Qt::LeftButton); };
    EXPECT_EQ(AnswerMessageBox(solve)->text, Answer);

    // The solve above has revealed this panel, so by now a user could edit it too. Both panels are
    // then emptied before solving again.
    auto* memo2 = WidgetOf<QPlainTextEdit>(Form1->Memo2);
    memo2->selectAll();
    QTest::keyClick(memo2, Qt::Key_Delete);
    memo1->clear();
    EXPECT_EQ(memo2->toPlainText(), "");
    EXPECT_EQ(AnswerMessageBox(solve)->text, Answer);
}

TEST_F(MainWindow, ASmallerWindowShowsNoScrollBarsAndKeepsTheFooterDocked) {
    window->resize(400, 300);
    const int footerHeight = WidgetOf(Form1->StaticText1)->height();
    // The footer is moved in answer to the resize, which may arrive through the event loop, so the
    // test waits for the new place instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return WidgetOf(Form1->StaticText1)->geometry() ==
               QRect(0, 300 - footerHeight, 400, footerHeight);
    })) << "the footer is at "
        << WidgetOf(Form1->StaticText1)->y();
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible());
    // Only the footer follows the window. The panel and the button keep their places even where
    // the window no longer reaches: the button's left edge is at 732 in a window 400 wide.
    EXPECT_EQ(WidgetOf(Form1->Memo1)->geometry(), QRect(41, 54, 664, 227));
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->pos(), QPoint(732, 51));
    // The form's own property has to follow a resize that began on the native side.
    EXPECT_EQ(Form1->ClientWidth, 400);

    // Growing past the original size checks the other direction, with the footer's height still
    // the one measured before.
    window->resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WidgetOf(Form1->StaticText1)->width() == 1000; }));
    EXPECT_EQ(WidgetOf(Form1->StaticText1)->y(), 700 - footerHeight);
}

TEST_F(MainWindow, TheFooterOpensTheWebPageOnce) {
    UrlRecorder recorder;
    // Takes over https addresses, so the click reaches the recorder and no browser. Qt keeps a
    // pointer to the recorder, which is local, so the handler is removed before the test returns.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QTest::mouseClick(WidgetOf(Form1->StaticText1), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    // Comparing whole lists checks the address and the number of openings together.
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl("https://quorvane.example.org/")});
}

TEST_F(MainWindow, AFooterClickThatNothingCanOpenGoesUnremarked) {
    // The offscreen platform has no browser to hand the address to.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QTest::mouseClick(WidgetOf(Form1->StaticText1), Qt::LeftButton);
    // Gives a late error box time to appear; checking at once could miss it.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(window->isVisible());
    const auto box =
        AnswerMessageBox([] { QTest::mouseClick(WidgetOf(Form1->SolveBtn), Qt::LeftButton); });
    ASSERT_TRUE(box) << "the window goes on working";
}

TEST_F(MainWindow, ScreenReadersHearANameForEachControl) {
    // The panels need short names of their own, as their contents would be far too long to serve.
    // The button and the footer are known by the text they show.
    const std::pair<const TControl*, QString> names[] = {
        {Form1->Memo1, "Puzzle"},
        {Form1->Memo2, "Explanation"},
        {Form1->SolveBtn, "Solve it"},
        {Form1->StaticText1,
         "Copyright (C) 2026, The Quorvane Project, https://quorvane.example.org/"},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << control->Name;
    }
}

TEST_F(MainWindow, ClosingTheMainFormHidesItsWindow) {
    // Closes from the form's side, while the next test closes the native window.
    Form1->Close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgram) {
    // The close is handed over as a function so that MessageLoopEndsAfter can tie it to the loop
    // it watches. The test then checks that closing ends the loop as well as hiding the window.
    EXPECT_TRUE(MessageLoopEndsAfter([&] { window->close(); }, 5000)) << "the loop went on";
    EXPECT_FALSE(window->isVisible());
    // The form must learn of a close that began at the native window, or its Visible would
    // disagree with the screen.
    EXPECT_FALSE(Form1->Visible);
}

} // namespace

#include "MainWindowTest.moc"
