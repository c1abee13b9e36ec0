// Tells what a top-level window of another program shows, for the end-to-end tests under
// Wine, where X11 sees only pixels:
//
//   window-probe TITLE    prints a line "WIDTHxHEIGHT LEFT TOP FRAMEWIDTH FRAMEHEIGHT": the
//                         size of the window's client area and where its whole frame is on
//                         the screen; then the text of each of its controls, one a line
//
// Exits 1, saying so, when no window has that title.

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

BOOL CALLBACK PrintText(HWND Control, LPARAM) {
    char text[1024] = {};
    GetWindowTextA(Control, text, sizeof text);
    if (text[0])
        std::printf("%s\n", text);
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-probe TITLE\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "no window is titled %s\n", argv[1]);
        return 1;
    }
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    std::printf("%ldx%ld %ld %ld %ld %ld\n", client.right, client.bottom, frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top);
    EnumChildWindows(window, PrintText, 0);
    return 0;
}
