// Writes the page with the first frame of the program's window, at build time: the window,
// loaded from its description as the program loads it, is laid out for each density a page
// may have, from a device pixel ratio of 0.5 to 4 (browser zoom and phones included), and the
// page is written with its elements and their places at each (vcl/web/FrameWriterLibrary.js).

#include "ui/U_Quorvane.h"

#include <cstdio>
#include <exception>

extern "C" {
// The layouts that follow are for a display of PixelsPerInch.
void vcl_writer_begin(int PixelsPerInch);
// Writes the page with the frame.
void vcl_writer_write();
}

namespace {

constexpr int LeastPixelsPerInch = 48;
constexpr int MostPixelsPerInch = 384;

} // namespace

int main() {
    try {
        for (int ppi = LeastPixelsPerInch; ppi <= MostPixelsPerInch; ++ppi) {
            vcl_writer_begin(ppi);
            TForm1(nullptr).Load();
        }
        vcl_writer_write();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "first frame: %s\n", E.what());
        return 1;
    }
    return 0;
}
