// The application and its resources on Windows.

#include "Exceptions.h"
#include "WidgetSet.h"

#include <windows.h>
// Needs windows.h before it.
#include <commctrl.h>

namespace vcl::widgetset {

void InitializeApplication() {
    // Loads the common controls named in the manifest, so that the controls take the
    // desktop's visual style.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void FinalizeApplication() {}

std::string ExecutableFile() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::optional<std::string> LoadResourceText(std::string_view Name) {
    const std::string name(Name);
    const HRSRC found = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    if (!found)
        return std::nullopt;
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const auto* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::string(bytes, SizeofResource(nullptr, found));
}

void RunMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Tab and Shift+Tab move between the window's controls, as in a dialog.
        if (const ::HWND window = GetAncestor(message.hwnd, GA_ROOT);
            window && IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void QuitMessageLoop() {
    PostQuitMessage(0);
}

} // namespace vcl::widgetset
