// The window under the desktop's palettes: light, dark and high-contrast.

#include "WindowTestSupport.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// One row of the table that runs every test here. The palette is held as a function because the
// table is built before main, when there is no application or style to ask for one.
struct DesktopPalette {
    const char* label;
    // Made once the application is there.
    QPalette (*palette)();
    // Whether its colours would clash with the form's fixed ones.
    bool clashes;
};

// QPalette's one-colour constructor takes the colour for both the Button and the Window role and
// derives the bevel shades from it. The tests rely on this: the form is compared with Button, the
// message box with Window. The setColor calls name no colour group, so they cover active, inactive
// and disabled widgets alike.
QPalette PaletteOf(QColor Window, QColor Text, QColor Base, QColor Highlight) {
    QPalette palette(Window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Text);
    palette.setColor(QPalette::Base, Base);
    palette.setColor(QPalette::Highlight, Highlight);
    // Selected text takes the field's own background colour, so in HighContrastDark it is black on
    // (26, 235, 255).
    palette.setColor(QPalette::HighlightedText, Base);
    return palette;
}

// As the style draws it when the desktop asks for nothing else.
QPalette DefaultPalette() {
    return QApplication::style()->standardPalette();
}

// As a dark desktop theme (Adwaita's dark variant) has it.
QPalette DarkPalette() {
    return PaletteOf(QColor(53, 53, 53), QColor(238, 238, 236), QColor(36, 36, 36),
                     QColor(21, 83, 158));
}
QPalette HighContrastLightPalette() {
    return PaletteOf(Qt::white, Qt::black, Qt::white, QColor(55, 0, 110));
}
QPalette HighContrastDarkPalette() {
    return PaletteOf(Qt::black, Qt::white, Qt::black, QColor(26, 235, 255));
}

const DesktopPalette Palettes[] = {
    {"Default", DefaultPalette, false},
    {"Dark", DarkPalette, true},
    {"HighContrastLight", HighContrastLightPalette, false},
    {"HighContrastDark", HighContrastDarkPalette, true},
};

// GoogleTest finds this by the parameter's type and prints the label in failure messages, where it
// would otherwise dump the struct's bytes.
void PrintTo(const DesktopPalette& Palette, std::ostream* Out) {
    *Out << Palette.label;
}

// The program's window, loaded under the desktop's palette.
class DesktopPaletteTest : public MainWindowFixture,
                           public testing::WithParamInterface<DesktopPalette> {
protected:
    // The palette has to be in place before the base fixture loads the form, since the tests judge
    // the colours picked while loading.
    void SetUp() override {
        QApplication::setPalette(GetParam().palette());
        MainWindowFixture::SetUp();
    }
    // The reverse order of SetUp. The application's palette is shared by the whole process, so
    // leaving it set would colour the windows of later tests.
    void TearDown() override {
        MainWindowFixture::TearDown();
        QApplication::setPalette(DefaultPalette());
    }
};

TEST_P(DesktopPaletteTest, EveryTextStandsOutFromItsBackground) {
    // The explanation starts hidden and has to be shown before its drawn contrast can be measured.
    Form1->Memo2->Visible = true;
    const std::pair<const TControl*, int> texts[] = {
        {Form1->Memo1, 5}, {Form1->Memo2, 5}, {Form1->SolveBtn, 5}, {Form1->StaticText1, 0}};
    for (const auto& [control, border] : texts) {
        EXPECT_GE(ShownTextContrast(WidgetOf(control), border), vcl::MinimumTextContrast)
            << control->Name;
    }
}

TEST_P(DesktopPaletteTest, TheFormTakesTheDesktopsColoursUnlessTheyClash) {
    // The fixed face colour expected where the desktop's would clash. Under Dark the window must
    // be (240, 240, 240) and not the desktop's (53, 53, 53); under HighContrastLight it must be
    // the desktop's white.
    const QColor classicButtonFace(240, 240, 240);
    const QColor expected =
        GetParam().clashes ? classicButtonFace : GetParam().palette().color(QPalette::Button);
    EXPECT_EQ(window->palette().color(QPalette::Window), expected) << "the window";
    EXPECT_EQ(WidgetOf(Form1->SolveBtn)->palette().color(QPalette::Button), expected)
        << "the button, in the same design";
    // Text has to switch along with the background: under Dark, the desktop's near-white (238,
    // 238, 236) gives way to black.
    const QColor text =
        GetParam().clashes ? QColor(Qt::black) : GetParam().palette().color(QPalette::WindowText);
    EXPECT_EQ(WidgetOf(Form1->Memo1)->palette().color(QPalette::Text), text);
}

// The message box follows the desktop even where the form does not: under Dark its background is
// (53, 53, 53) while the form's is (240, 240, 240).
TEST_P(DesktopPaletteTest, TheBoxKeepsTheDesktopsLook) {
    const auto box =
        AnswerMessageBox([] { QTest::mouseClick(WidgetOf(Form1->SolveBtn), Qt::LeftButton); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->background, GetParam().palette().color(QPalette::Window));
    EXPECT_GE(box->textContrast, vcl::MinimumTextContrast);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopPaletteTest, testing::ValuesIn(Palettes),
                         [](const testing::TestParamInfo<DesktopPalette>& param) {
                             // The label becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return param.param.label;
                         });

} // namespace
