#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vcl {

// One picture of an icon: Width × Height pixels, four bytes each (red, green, blue, alpha),
// row by row from the top.
struct TRgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

// Reads a stream of netpbm PAM images of tuple type RGB_ALPHA with a MAXVAL of 255, the
// form the build stores the application icon in: plain pixels that need no image decoder.
// Throws EReadError naming the problem.
std::vector<TRgbaImage> ReadPamImages(std::string_view Data);

} // namespace vcl
