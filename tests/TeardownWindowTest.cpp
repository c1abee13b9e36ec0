// How the program's objects go at its end, on Qt's offscreen platform. Run ends the test's
// process's toolkit, so each test runs in a process of its own (as CTest runs them).

#include "TestForm.h"
#include "WindowTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Notes, as it is freed, whether the toolkit was still whole.
class TToolkitWitness : public TComponent {
public:
    TToolkitWitness(TComponent* AOwner, std::vector<bool>& ANotes)
        : TComponent(AOwner), notes(ANotes) {}
    ~TToolkitWitness() override {
        notes.push_back(QCoreApplication::instance() && !QCoreApplication::closingDown());
    }
    std::string_view ClassName() const override { return "TToolkitWitness"; }

private:
    std::vector<bool>& notes;
};

// Ends the process with its own status when it is freed: at exit, that is a static
// destructor at work.
class TFreedAtExit : public TComponent {
public:
    using TComponent::TComponent;
    ~TFreedAtExit() override { std::_Exit(3); }
    std::string_view ClassName() const override { return "TFreedAtExit"; }
};

TTestForm* SecondForm() {
    auto* form = new TTestForm(Application);
    form->LoadFromText("object TestForm: TTestForm\n  ClientWidth = 300\n  ClientHeight = 200\n"
                       "  object Memo1: TMemo\n  end\n  object Button1: TButton\n  end\nend\n",
                       "TEST");
    form->Show();
    return form;
}

// Calls Then once the box that Doing puts up is up, while Doing waits for it.
void WhileTheBoxIsUp(const std::function<void()>& Doing, const std::function<void()>& Then) {
    QTimer::singleShot(0, qApp, [Doing, Then] {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll, Then] {
            if (!QApplication::activeModalWidget())
                return;
            poll->deleteLater();
            poll->stop();
            Then();
        });
        poll->start(10);
        Doing();
    });
}

// A program that has not ended after ten seconds will not.
void GiveUpAfterTenSeconds() {
    QTimer::singleShot(10000, qApp, [] {
        std::fputs("the program did not end\n", stderr);
        std::_Exit(4);
    });
}

struct EndCase {
    const char* label;
    bool secondForm;
    bool boxUp;
};

class EndOfRun : public testing::TestWithParam<EndCase> {};

TEST_P(EndOfRun, FreesEveryFormWhileTheToolkitIsWholeAndThenLetsGoOfIt) {
    std::vector<bool> freedWithToolkit;
    Application->CreateForm(Form1);
    new TToolkitWitness(Form1, freedWithToolkit);
    TTestForm* second = nullptr;
    if (GetParam().secondForm) {
        second = SecondForm();
        new TToolkitWitness(second, freedWithToolkit);
    }
    const auto close = [second] {
        if (second)
            second->Close();
        Form1->Close();
    };
    if (GetParam().boxUp)
        WhileTheBoxIsUp([] { ShowMessage("The box is up"); }, close);
    else
        QTimer::singleShot(0, qApp, close);
    GiveUpAfterTenSeconds();
    Application->Run();
    EXPECT_TRUE(Application->Components().empty());
    EXPECT_EQ(freedWithToolkit, std::vector<bool>(second ? 2 : 1, true));
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the toolkit is let go";
    Form1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndOfRun,
    testing::Values(EndCase{"TheMainFormClosed", false, false},
                    EndCase{"ASecondFormClosedThenTheMainOne", true, false},
                    EndCase{"ASecondFormClosedThenTheMainOneUnderTheBox", true, true}),
    [](const testing::TestParamInfo<EndCase>& param) { return param.param.label; });

// After a start that failed, as the program's main does once the error is shown.
TEST(AFailedStart, FinalizeFreesEveryFormWhileTheToolkitIsWholeAndThenLetsGoOfIt) {
    std::vector<bool> freedWithToolkit;
    Application->CreateForm(Form1);
    new TToolkitWitness(Form1, freedWithToolkit);
    new TToolkitWitness(SecondForm(), freedWithToolkit);
    Application->Finalize();
    EXPECT_TRUE(Application->Components().empty());
    EXPECT_EQ(freedWithToolkit, std::vector<bool>(2, true));
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the toolkit is let go";
    Form1 = nullptr;
}

// As Qt's platform does when the display goes away: exit from inside the loop. Nothing of the
// program's is freed then, after the toolkit's own globals may have gone.
class ExitFromInsideTheLoop : public testing::TestWithParam<EndCase> {};

TEST_P(ExitFromInsideTheLoop, FreesNoForm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(__SANITIZE_ADDRESS__)
    // The child that exits leaves the program's objects and the toolkit's behind, as this test
    // asks of it: no leak check on them (Qt 6.11 loses its FreeType faces there).
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
#endif
    const bool boxUp = GetParam().boxUp;
    EXPECT_EXIT(
        {
            Application->CreateForm(Form1);
            new TFreedAtExit(Form1);
            new TFreedAtExit(SecondForm());
            const auto exit = [] { std::exit(1); };
            if (boxUp)
                WhileTheBoxIsUp([] { ShowMessage("The box is up"); }, exit);
            else
                QTimer::singleShot(0, qApp, exit);
            GiveUpAfterTenSeconds();
            Application->Run();
        },
        testing::ExitedWithCode(1), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitFromInsideTheLoop,
                         testing::Values(EndCase{"TheWindowUp", true, false},
                                         EndCase{"TheBoxUp", true, true}),
                         [](const testing::TestParamInfo<EndCase>& param) {
                             return param.param.label;
                         });

} // namespace
