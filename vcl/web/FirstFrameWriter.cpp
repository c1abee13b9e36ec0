#include "FirstFrameWriter.h"

#include <cstdio>
#include <exception>

extern "C" {
// FrameWriterLibrary.js: the layouts that follow are for a display of PixelsPerInch; then
// the page is written with the frame.
void vcl_writer_begin(int PixelsPerInch);
void vcl_writer_write();
}

namespace vcl::web {

namespace {

// The densities of device pixel ratios from 0.5 to 4, browser zoom and phones included.
constexpr int LeastPixelsPerInch = 48;
constexpr int MostPixelsPerInch = 384;

} // namespace

int WriteFirstFrame(const std::function<std::unique_ptr<TForm>()>& MakeForm) {
    try {
        for (int ppi = LeastPixelsPerInch; ppi <= MostPixelsPerInch; ++ppi) {
            vcl_writer_begin(ppi);
            MakeForm()->Load();
        }
        vcl_writer_write();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "first frame: %s\n", E.what());
        return 1;
    }
    return 0;
}

} // namespace vcl::web
