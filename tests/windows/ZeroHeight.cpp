// Prints the height of "0" in "Arial" of each given pixel size, as GDI measures it with this
// machine's fonts: the Windows tests' own ruler for the window's scaling.
//
//   zero-height PIXELS...

#include <cstdio>
#include <cstdlib>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: zero-height PIXELS...\n", stderr);
        return 2;
    }
    const HDC screen = GetDC(nullptr);
    for (int i = 1; i < argc; ++i) {
        const HFONT font = CreateFontA(-std::atoi(argv[i]), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        const HGDIOBJ previous = SelectObject(screen, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(screen, &metrics);
        SelectObject(screen, previous);
        DeleteObject(font);
        std::printf("%ld\n", metrics.tmHeight);
    }
    ReleaseDC(nullptr, screen);
}
