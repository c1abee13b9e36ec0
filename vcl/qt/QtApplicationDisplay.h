#pragma once

// The display a platform of Qt's connects to, named in the program's own messages.

#include <string>

namespace vcl::qt {

// In words, from the environment Qt reads: "the X display :1", "the Wayland display
// wayland-0", "the display of Qt's platform offscreen".
std::string DisplayInWords(const std::string& Platform);

} // namespace vcl::qt
