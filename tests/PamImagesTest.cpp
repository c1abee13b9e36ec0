/*
 * Builds PAM streams in memory and checks what vcl::ReadPamImages makes of them. Well-formed
 * streams must come back as one entry per image with its size and raw bytes. Malformed ones,
 * listed in a table, must throw EReadError with a message that contains the given words, in some
 * cases with the image's number, counted from 1.
 */
#include "core/PamImages.h"
#include "Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

// The values are written unchecked, so a test can ask for a header the reader must refuse; the
// defaults describe the accepted format.
std::string Header(int Width, int Height, std::string_view Type = "RGB_ALPHA", int Depth = 4,
                   int Maxval = 255) {
    return "P7\nWIDTH " + std::to_string(Width) + "\nHEIGHT " + std::to_string(Height) +
           "\nDEPTH " + std::to_string(Depth) + "\nMAXVAL " + std::to_string(Maxval) +
           "\nTUPLTYPE " + std::string(Type) + "\nENDHDR\n";
}

// Four bytes a pixel, all equal to Fill: a 1 x 2 image carries 8 bytes after its header.
std::string Image(int Width, int Height, char Fill) {
    return Header(Width, Height) + std::string(static_cast<std::size_t>(Width * Height * 4), Fill);
}

TEST(PamImages, ReadsEachImageOfTheStreamWithItsPixels) {
    const auto images = vcl::ReadPamImages(Image(1, 2, '\x11') + Image(3, 1, '\x22'));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].Width, 1);
    EXPECT_EQ(images[0].Height, 2);
    EXPECT_EQ(images[0].Pixels, std::vector<std::uint8_t>(8, 0x11));
    EXPECT_EQ(images[1].Width, 3);
    EXPECT_EQ(images[1].Pixels, std::vector<std::uint8_t>(12, 0x22));
}

TEST(PamImages, SkipsCommentsInTheHeader) {
    std::string text = Image(1, 1, '\0');
    // Position 3 is just after "P7\n", so the comment becomes the header's second line.
    text.insert(3, "# made by the build\n");
    EXPECT_EQ(vcl::ReadPamImages(text).size(), 1u);
}

struct BrokenImage {
    const char* label;
    std::string text;
    const char* problem;
};

class BrokenPamImages : public testing::TestWithParam<BrokenImage> {};

TEST_P(BrokenPamImages, AreRefusedWithTheProblemNamed) {
    try {
        vcl::ReadPamImages(GetParam().text);
        // Reached when nothing was thrown; an exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "read without complaint";
    } catch (const vcl::EReadError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

// HeaderCut's 20 characters end right after the HEIGHT line, and PixelsCut keeps 15 of 16 pixel
// bytes. NoSize, Huge and Negative have no pixels at all, yet the size must be the problem named,
// so it has to be checked before the pixels are read.
INSTANTIATE_TEST_SUITE_P(
    Icons, BrokenPamImages,
    testing::Values(
        BrokenImage{"Empty", "", "icon image 1: the header ends before ENDHDR"},
        BrokenImage{"NotPam", "\x89PNG\r\n\x1a\n", "not a PAM image"},
        BrokenImage{"HeaderCut", Header(2, 2).substr(0, 20), "the header ends before ENDHDR"},
        BrokenImage{"PixelsCut", Image(2, 2, 'x').substr(0, Header(2, 2).size() + 15),
                    "the pixels end early"},
        BrokenImage{"SecondImageCut", Image(1, 1, 'x') + "P7\nWIDTH 1\n",
                    "icon image 2: the header ends"},
        BrokenImage{"Grey", Header(1, 1, "GRAYSCALE", 1) + "x", "only RGB_ALPHA"},
        BrokenImage{"SixteenBits", Header(1, 1, "RGB_ALPHA", 4, 65535), "only RGB_ALPHA"},
        BrokenImage{"NoSize", Header(0, 4), "a size of 0 x 4 is outside 1 to 1024"},
        BrokenImage{"Huge", Header(70000, 70000), "a size of 70000 x 70000 is outside"},
        BrokenImage{"Negative", Header(-1, 1), "outside 1 to 1024"},
        BrokenImage{"WordForNumber", "P7\nWIDTH wide\n", "WIDTH is not a number: wide"},
        BrokenImage{"UnknownLine", "P7\nCOLOURS 3\n", "unknown header line COLOURS 3"}),
    [](const testing::TestParamInfo<BrokenImage>& param) { return param.param.label; });

} // namespace
