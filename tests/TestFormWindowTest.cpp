// The library's form on the window, built from descriptions of the tests' own.

#include "TestForm.h"
#include "WindowTestSupport.h"

#include <QPushButton>
#include <cstdlib>

namespace {

// A form of the tests' own, loaded and shown as the program shows its own.
std::unique_ptr<TTestForm> ShownTestForm(std::string_view Settings) {
    auto form = std::make_unique<TTestForm>(nullptr);
    form->LoadFromText(
        "object TestForm: TTestForm\n  ClientWidth = 300\n  ClientHeight = 200\n" +
            std::string(Settings) +
            "  object Memo1: TMemo\n  end\n"
            "  object Button1: TButton\n    Width = 80\n    Height = 28\n    Caption = 'Go'\n"
            "    OnClick = Button1Click\n  end\nend\n",
        "TEST");
    form->Show();
    return form;
}

TEST(TestFormWindow, AHandlersErrorIsShownAndTheWindowGoesOn) {
    auto form = ShownTestForm("");
    form->ClickFailure = "the handler could not go on";
    auto* button = WidgetOf<QPushButton>(form->Button1);
    const auto box = AnswerMessageBox([&] { QTest::mouseClick(button, Qt::LeftButton); });
    ASSERT_TRUE(box) << "no error box";
    EXPECT_EQ(box->text, "the handler could not go on");
    EXPECT_EQ(box->icon, QMessageBox::Critical);

    form->ClickFailure = nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form->Clicks, 2) << "the window still takes clicks";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(TestFormWindow, ClosingAFormThatIsNotTheMainOneHidesItAndGoesOn) {
    Application->CreateForm(Form1);
    Form1->Show();
    ASSERT_EQ(Application->MainForm, Form1);
    auto form = ShownTestForm("");
    QWidget* window = WidgetOf(form.get());
    // Seen while the loop runs: ending it by force closes every window.
    bool mainShown = false;
    EXPECT_FALSE(MessageLoopEndsAfter(
        [&] {
            window->close();
            QTimer::singleShot(100, [&] { mainShown = WidgetOf(Form1)->isVisible(); });
        },
        300))
        << "the program ended";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(mainShown) << "the main form stays";
    delete Form1;
    Form1 = nullptr;
}

TEST(TestFormWindow, ADesignedPositionIsWhereTheWindowOpens) {
    auto form = ShownTestForm("  Position = poDesigned\n  Left = 130\n  Top = 90\n");
    EXPECT_EQ(WidgetOf(form.get())->frameGeometry().topLeft(), QPoint(130, 90));
}

// Over a form away from the screen's middle, a box it owns opens over that form's middle, as a
// window manager places a dialog; one that no form owns, in the screen's.
TEST(TestFormWindow, ABoxOpensCentredOverItsOwner) {
    auto form = ShownTestForm("  Position = poDesigned\n  Left = 130\n  Top = 90\n");
    const QWidget* window = WidgetOf(form.get());
    for (const vcl::HWND owner : std::initializer_list<vcl::HWND>{form->Handle, nullptr}) {
        SCOPED_TRACE(owner ? "owned" : "unowned");
        const auto box = AnswerMessageBox([owner] {
            vcl::widgetset::ShowMessageBox(owner, "Test", "A sentence as long as an answer is");
        });
        ASSERT_TRUE(box) << "no message box appeared";
        // To the pixel: a box whose size differs in parity from what it is centred over has
        // no middle pixel in common with it, and the text's metrics decide its size.
        const QPoint middle =
            owner ? window->frameGeometry().center() : window->screen()->geometry().center();
        EXPECT_LE(std::abs(box->centre.x() - middle.x()), 1)
            << box->centre.x() << " against " << middle.x();
        EXPECT_LE(std::abs(box->centre.y() - middle.y()), 1)
            << box->centre.y() << " against " << middle.y();
    }
}

TEST(TestFormWindow, AScreenCentredOneOpensInTheMiddle) {
    auto form = ShownTestForm("  Position = poScreenCenter\n  Left = 130\n  Top = 90\n");
    const QWidget* window = WidgetOf(form.get());
    EXPECT_EQ(window->frameGeometry().center(), window->screen()->geometry().center());
}

} // namespace
