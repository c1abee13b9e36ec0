/*
 * Puts spoiled copies of the program's window description through parsing and loading, and checks
 * that they load or are refused with an EReadError. Two tests go through the text byte by byte,
 * cutting it short or changing one character; a table then damages chosen places and gives the
 * complaint expected. Each attempt has a fresh copy of the text and a new form, so no damage
 * reaches the next.
 */
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "U_Quorvane.h"
#include "core/Description.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The program's own window description, as a damaged executable might hold it.
std::string ProgramDescription() {
    // Binary mode keeps the line breaks as stored, so the cuts and changes below fall on the
    // file's own bytes.
    std::ifstream file(QUORVANE_DESCRIPTION_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether Text loads as TForm1's description. Refused, it must say where and why; anything
// else than an EReadError fails the test.
bool Loads(const std::string& Text) {
    TForm1 form(nullptr);
    try {
        LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(Text, "TFORM1"),
                        "TFORM1");
        return true;
    } catch (const EReadError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("TFORM1, line ")) << Text;
        return false;
    }
}

// Also shows that the file was found: the text would otherwise be empty, and an empty description
// is refused.
TEST(DamagedDescription, TheIntactOneLoads) {
    EXPECT_TRUE(Loads(ProgramDescription()));
}

TEST(DamagedDescription, CutAtAnyByteIsRefusedWithTheLineNamed) {
    const std::string whole = ProgramDescription();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Losing only blanks and line breaks after the final 'end' does no harm. If the text ends
        // in "end\r\n", keeping up to "end" still loads, but keeping up to "en" does not.
        const bool onlySpaceCut = whole.find_first_not_of(" \r\n", length) == std::string::npos;
        EXPECT_EQ(Loads(whole.substr(0, length)), onlySpaceCut) << "cut after " << length;
    }
}

TEST(DamagedDescription, AByteChangedAnywhereLoadsOrIsRefused) {
    const std::string whole = ProgramDescription();
    int refused = 0;
    for (std::size_t position = 0; position < whole.size(); ++position)
        for (const char replacement : {'\0', '\xFF', '\'', '(', '=', 'x', '\n', '#'}) {
            std::string damaged = whole;
            damaged[position] = replacement;
            // Either outcome is right here, as a replacement may fall within a caption or equal
            // the byte it replaces; Loads itself checks how a refusal reads.
            refused += Loads(damaged) ? 0 : 1;
        }
    EXPECT_GT(refused, 0);
}

struct Damage {
    const char* label;
    // The first place where this occurs is replaced, so it must be long enough to find the
    // intended one.
    const char* original;
    const char* damaged;
    const char* refusal; // empty: it still loads
};

class DamagedPlace : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPlace, LoadsOrIsRefusedForWhatIsWrong) {
    std::string text = ProgramDescription();
    const auto at = text.find(GetParam().original);
    // Stops here if the description no longer holds the text, since replace would throw at npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view(GetParam().original).size(), GetParam().damaged);
    TForm1 form(nullptr);
    const auto load = [&] {
        LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(text, "TFORM1"),
                        "TFORM1");
    };
    if (*GetParam().refusal == '\0') {
        EXPECT_NO_THROW(load());
        return;
    }
    try {
        load();
        ADD_FAILURE() << "loaded";
    } catch (const EReadError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPlace,
    testing::Values(
        Damage{"ALetterOfTheCaption", "'The Quorvane Problem'", "'The Quorvane Prxblem'", ""},
        Damage{"APropertysName", "  Caption = 'The", "  Captiox = 'The", "has no property Captiox"},
        Damage{"AnUnknownClass", ": TMemo", ": TMemx", "unknown class TMemx"},
        Damage{"AHandlersName", "OnClick = SolveBtnClick", "OnClick = SolveBtnClicx",
               "SolveBtnClicx"},
        Damage{"AFieldsControlRenamed",
               "object SolveBtn:", "object SolveBtx:", "needs a TButton named SolveBtn"},
        Damage{"AFieldsControlOfAnotherClass", "object SolveBtn: TButton",
               "object SolveBtn: TStaticText",
               "SolveBtn is a TStaticText, but TForm1::SolveBtn is a TButton"},
        Damage{"TheFormsClass", "object Form1: TForm1", "object Form1: TForm",
               "line 1: the description is of a TForm, but the form is a TForm1"},
        Damage{"AControlThatNoFieldTakes",
               "  object SolveBtn:", "  object Note: TStaticText\n  end\n  object SolveBtn:", ""},
        Damage{"ANumberMadeAWord", "ClientWidth = 888", "ClientWidth = 8x8", "line 7"},
        Damage{"AnUnendedString", "'The Quorvane Problem'", "'The Quorvane Problem", "line 5"}),
    [](const testing::TestParamInfo<Damage>& param) { return param.param.label; });

} // namespace
