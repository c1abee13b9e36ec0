// Tells what a top-level window of another program shows, for the end-to-end tests under
// Wine, where X11 sees only pixels:
//
//   window-probe TITLE    prints a line "WIDTHxHEIGHT LEFT TOP FRAMEWIDTH FRAMEHEIGHT": the
//                         size of the window's client area and where its whole frame is on
//                         the screen; then a line for each of its controls, in the order of
//                         tabbing: "LEFT TOP WIDTH HEIGHT TEXT", its place in the client area
//                         and its text, whose line breaks are kept
//
// Exits 1, saying so, when no window has that title.

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

// WM_GETTEXT, unlike GetWindowText, also reads another program's edit boxes.
BOOL CALLBACK PrintControl(HWND Control, LPARAM Window) {
    RECT place;
    GetWindowRect(Control, &place);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(Window), reinterpret_cast<POINT*>(&place), 2);
    char text[4096] = {};
    SendMessageA(Control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf("%ld %ld %ld %ld %s\n", place.left, place.top, place.right - place.left,
                place.bottom - place.top, text);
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
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    return 0;
}
