#include "ControlClasses.h"
#include "U_Quorvane.h"
#include "core/Description.h"
#include "core/DescriptionLoader.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The program's own window description, as a damaged executable might hold it.
std::string ProgramDescription() {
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

TEST(DamagedDescription, TheIntactOneLoads) {
    EXPECT_TRUE(Loads(ProgramDescription()));
}

TEST(DamagedDescription, CutAtAnyByteIsRefusedWithTheLineNamed) {
    const std::string whole = ProgramDescription();
    for (std::size_t length = 0; length < whole.size(); ++length) {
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
            refused += Loads(damaged) ? 0 : 1;
        }
    EXPECT_GT(refused, 0);
}

} // namespace
