/*
 * Reads concatenated PAM images into pixel buffers. ReadAll calls ReadImage until the data is used
 * up; each call takes a text header line by line and then a block of pixels whose length follows
 * from that header. The shared position therefore ends exactly where the next image starts. The
 * first problem throws EReadError with the number of the image, and no images are returned.
 */
#include "PamImages.h"

#include "Exceptions.h"

#include <charconv>
#include <string>

namespace vcl {

namespace {

// Large enough for any icon, small enough that a damaged size cannot ask for gigabytes.
constexpr int LargestSide = 1024;

class TPamReader {
public:
    explicit TPamReader(std::string_view AData) : data(AData) {}

    std::vector<TRgbaImage> ReadAll() {
        std::vector<TRgbaImage> images;
        // At least one image is required: empty data fails in the first header. Even one stray
        // byte after the last image counts as the start of another and fails.
        do
            images.push_back(ReadImage());
        while (position < data.size());
        return images;
    }

private:
    std::string_view data;
    std::size_t position = 0;
    int imageNumber = 0;

    [[noreturn]] void Fail(const std::string& Problem) const {
        throw EReadError("icon image " + std::to_string(imageNumber) + ": " + Problem);
    }

    std::string_view NextLine() {
        // The line break is dropped, but a '\r' before it would stay and make the line match no
        // keyword.
        const std::size_t end = data.find('\n', position);
        if (end == std::string_view::npos)
            Fail("the header ends before ENDHDR");
        const std::string_view line = data.substr(position, end - position);
        position = end + 1;
        return line;
    }

    int Number(std::string_view Key, std::string_view Text) const {
        int value = 0;
        const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
        // The whole text must be digits with at most a leading '-', so an empty value, 32px or a
        // second space after the key is refused.
        if (error != std::errc() || end != Text.data() + Text.size())
            Fail(std::string(Key) + " is not a number: " + std::string(Text));
        return value;
    }

    TRgbaImage ReadImage() {
        ++imageNumber;
        if (NextLine() != "P7")
            Fail("not a PAM image (it does not start with P7)");
        int width = 0, height = 0, depth = 0, maxval = 0;
        bool rgbAlpha = false;
        // Keys may come in any order, and a repeated one overrides the earlier. A missing one
        // keeps its starting value, which the checks after the loop refuse.
        for (std::string_view line = NextLine(); line != "ENDHDR"; line = NextLine()) {
            if (line.empty() || line.front() == '#')
                continue;
            const std::size_t space = line.find(' ');
            const std::string_view key = line.substr(0, space);
            const std::string_view value =
                space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
            if (key == "WIDTH")
                width = Number(key, value);
            else if (key == "HEIGHT")
                height = Number(key, value);
            else if (key == "DEPTH")
                depth = Number(key, value);
            else if (key == "MAXVAL")
                maxval = Number(key, value);
            else if (key == "TUPLTYPE")
                rgbAlpha = value == "RGB_ALPHA";
            else
                Fail("unknown header line " + std::string(line));
        }
        if (!rgbAlpha || depth != 4 || maxval != 255)
            Fail("only RGB_ALPHA with a depth of 4 and a MAXVAL of 255 is read");
        // Must come before the size is computed: it keeps the factors positive and the product at
        // no more than 1024 * 1024 * 4 = 4194304 bytes.
        if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
            Fail("a size of " + std::to_string(width) + " x " + std::to_string(height) +
                 " is outside 1 to " + std::to_string(LargestSide));
        const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        // The position is never past the end of the data here, so the subtraction cannot wrap. A
        // 16 x 16 image needs 1024 bytes.
        if (data.size() - position < size)
            Fail("the pixels end early");
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(data.data() + position);
        position += size;
        return {width, height, std::vector<std::uint8_t>(pixels, pixels + size)};
    }
};

} // namespace

std::vector<TRgbaImage> ReadPamImages(std::string_view Data) {
    return TPamReader(Data).ReadAll();
}

} // namespace vcl
