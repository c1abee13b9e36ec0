// Tells what a top-level window of another program shows, for the end-to-end tests under
// Wine, where X11 sees only pixels:
//
//   window-probe TITLE    prints a line "WIDTHxHEIGHT LEFT TOP FRAMEWIDTH FRAMEHEIGHT": the
//                         size of the window's client area and where its whole frame is on
//                         the screen; then a line for each of its controls, in the order of
//                         tabbing: "LEFT TOP WIDTH HEIGHT SHOWN TEXT", its place in the client
//                         area, 1 if it is shown or 0 if hidden, and its text, whose line
//                         breaks are kept
//   window-probe --minimise TITLE, window-probe --restore TITLE
//                         minimises or restores the window, as its title bar's button and the
//                         taskbar would
//   window-probe --owner TITLE
//                         prints the title of the window that owns it, or an empty line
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
    std::printf("%ld %ld %ld %ld %d %s\n", place.left, place.top, place.right - place.left,
                place.bottom - place.top, IsWindowVisible(Control) ? 1 : 0, text);
    return TRUE;
}

struct TSearch {
    const char* Title;
    HWND Found;
};

BOOL CALLBACK KeepIfShownAndTitled(HWND Window, LPARAM Parameter) {
    auto& search = *reinterpret_cast<TSearch*>(Parameter);
    char title[256] = {};
    GetWindowTextA(Window, title, sizeof title);
    if (IsWindowVisible(Window) && std::string(title) == search.Title) {
        search.Found = Window;
        return FALSE;
    }
    return TRUE;
}

// The shown top-level window with that title: another, hidden or going, may share it.
HWND ShownWindowTitled(const char* Title) {
    TSearch search{Title, nullptr};
    EnumWindows(KeepIfShownAndTitled, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (argc != 2 && !(argc == 3 && (command == "--minimise" || command == "--restore" ||
                                     command == "--owner"))) {
        std::fprintf(stderr, "usage: window-probe [--minimise | --restore | --owner] TITLE\n");
        return 2;
    }
    const char* title = argv[argc - 1];
    const HWND window = ShownWindowTitled(title);
    if (!window) {
        std::fprintf(stderr, "no window is titled %s\n", title);
        return 1;
    }
    if (command == "--owner") {
        char owner[256] = {};
        if (const HWND ownerWindow = GetWindow(window, GW_OWNER))
            GetWindowTextA(ownerWindow, owner, sizeof owner);
        std::printf("%s\n", owner);
        return 0;
    }
    if (!command.empty()) {
        ShowWindow(window, command == "--minimise" ? SW_MINIMIZE : SW_RESTORE);
        return 0;
    }
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    std::printf("%ldx%ld %ld %ld %ld %ld\n", client.right, client.bottom, frame.left, frame.top,
                frame.right - frame.left, frame.bottom - frame.top);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    return 0;
}
