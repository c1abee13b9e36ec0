#include "QtApplicationDisplay.h"

#include <cstdlib>

namespace vcl::qt {

namespace {

std::string Environment(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? value : "";
}

} // namespace

std::string DisplayInWords(const std::string& Platform) {
    if (Platform == "xcb") {
        const std::string display = Environment("DISPLAY");
        return display.empty() ? "an X display (DISPLAY is not set)" : "the X display " + display;
    }
    if (Platform.starts_with("wayland")) {
        std::string display = Environment("WAYLAND_DISPLAY");
        if (display.empty())
            display = "wayland-0";
        std::string words = "the Wayland display " + display;
        if (!display.starts_with('/') && Environment("XDG_RUNTIME_DIR").empty())
            words += " (XDG_RUNTIME_DIR is not set)";
        return words;
    }
    return "the display of Qt's platform " + Platform;
}

} // namespace vcl::qt
