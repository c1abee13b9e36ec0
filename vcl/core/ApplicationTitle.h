#pragma once

#include <string>
#include <string_view>

namespace vcl {

// The title an application has unless it sets one: the executable's file name without its
// folders and without everything from its first full stop on, every character after the
// first in lower case.
std::string ApplicationTitleFrom(std::string_view ExecutableFile);

} // namespace vcl
