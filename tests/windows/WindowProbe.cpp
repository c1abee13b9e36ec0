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
//   window-probe --client TITLE
//                         prints where the window's client area is on the screen: "LEFT TOP
//                         WIDTH HEIGHT" (Wine's X window around it may take in some of the
//                         frame)
//   window-probe --resize WIDTHxHEIGHT TITLE
//                         sizes the window to a client area of WIDTH x HEIGHT, its top left
//                         corner kept, as dragging its frame's bottom right corner would
//   window-probe --dpi-changed DPI TITLE
//                         tells the window that it is now on a monitor of DPI pixels per inch,
//                         as Windows does when it is dragged there, suggesting a frame grown
//                         from its own by the ratio of the densities, around the same centre;
//                         prints that frame: "LEFT TOP WIDTH HEIGHT"
//   window-probe --end-session TITLE
//                         sends the window WM_QUERYENDSESSION and prints what it answers (1:
//                         the session may end), then WM_ENDSESSION, as Windows does when the
//                         user logs off; nothing of Wine's own session end is involved
//
// Exits 1, saying so, when no window has that title.

#include <cstdio>
#include <cstdlib>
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

// The density the window is at now: its monitor's where Windows knows one per monitor.
int DensityOf(HWND Window) {
    using TDpiForWindow = UINT(WINAPI*)(HWND);
    const auto dpiForWindow = reinterpret_cast<TDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow)
        if (const UINT dpi = dpiForWindow(Window))
            return static_cast<int>(dpi);
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void SendDensityChange(HWND Window, int Dpi) {
    RECT frame;
    GetWindowRect(Window, &frame);
    const int density = DensityOf(Window);
    const int width = MulDiv(frame.right - frame.left, Dpi, density);
    const int height = MulDiv(frame.bottom - frame.top, Dpi, density);
    const int left = (frame.left + frame.right - width) / 2;
    const int top = (frame.top + frame.bottom - height) / 2;
    const RECT suggested{left, top, left + width, top + height};
    // The message's rectangle is not carried over to another process: it is written into the
    // window's own.
    DWORD processId = 0;
    GetWindowThreadProcessId(Window, &processId);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
    WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr);
    SendMessageA(Window, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    std::printf("%d %d %d %d\n", left, top, width, height);
}

// Makes this thread count in the window's own pixels, where Windows knows several kinds:
// it would otherwise scale what it tells of, and gives to, a window of another awareness of
// the density.
void CountInPixelsOf(HWND Window) {
    const HMODULE user = GetModuleHandleA("user32.dll");
    using TWindowContext = HANDLE(WINAPI*)(HWND);
    using TSetThreadContext = HANDLE(WINAPI*)(HANDLE);
    const auto windowContext = reinterpret_cast<TWindowContext>(
        reinterpret_cast<void*>(GetProcAddress(user, "GetWindowDpiAwarenessContext")));
    const auto setThreadContext = reinterpret_cast<TSetThreadContext>(
        reinterpret_cast<void*>(GetProcAddress(user, "SetThreadDpiAwarenessContext")));
    if (windowContext && setThreadContext)
        setThreadContext(windowContext(Window));
}

// Sizes the window so that its client area is Width x Height, through the same messages
// the window gets when its frame is dragged.
void Resize(HWND Window, int Width, int Height) {
    RECT frame, client;
    GetWindowRect(Window, &frame);
    GetClientRect(Window, &client);
    const int width = frame.right - frame.left - client.right + Width;
    const int height = frame.bottom - frame.top - client.bottom + Height;
    SetWindowPos(Window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc >= 3 ? argv[1] : "";
    int width = 0, height = 0;
    const bool known =
        (argc == 2) ||
        (argc == 3 && (command == "--minimise" || command == "--restore" || command == "--owner" ||
                       command == "--client" || command == "--end-session")) ||
        (argc == 4 && command == "--dpi-changed" && std::atoi(argv[2]) > 0) ||
        (argc == 4 && command == "--resize" &&
         std::sscanf(argv[2], "%dx%d", &width, &height) == 2 && width > 0 && height > 0);
    if (!known) {
        std::fprintf(stderr, "usage: window-probe [--minimise | --restore | --owner | --client | "
                             "--end-session | --dpi-changed DPI | --resize WIDTHxHEIGHT] TITLE\n");
        return 2;
    }
    const char* title = argv[argc - 1];
    const HWND window = ShownWindowTitled(title);
    if (!window) {
        std::fprintf(stderr, "no window is titled %s\n", title);
        return 1;
    }
    // Places and sizes as the window's program has them, whichever density either assumes.
    CountInPixelsOf(window);
    if (command == "--client") {
        RECT client;
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        std::printf("%ld %ld %ld %ld\n", client.left, client.top, client.right - client.left,
                    client.bottom - client.top);
        return 0;
    }
    if (command == "--resize") {
        Resize(window, width, height);
        return 0;
    }
    if (command == "--owner") {
        char owner[256] = {};
        if (const HWND ownerWindow = GetWindow(window, GW_OWNER))
            GetWindowTextA(ownerWindow, owner, sizeof owner);
        std::printf("%s\n", owner);
        return 0;
    }
    if (command == "--end-session") {
        std::printf("%d\n", SendMessageA(window, WM_QUERYENDSESSION, 0, 0) ? 1 : 0);
        std::fflush(stdout);
        // The window's program may end before it answers this one.
        SendMessageA(window, WM_ENDSESSION, TRUE, 0);
        return 0;
    }
    if (command == "--dpi-changed") {
        SendDensityChange(window, std::atoi(argv[2]));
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
