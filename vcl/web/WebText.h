#pragma once

#include <string>
#include <string_view>

namespace vcl::web {

// The library's code page 1252 texts as the UTF-8 that the browser's strings are made from.
std::string ToUtf8(std::string_view Text);

// A code page 1252 text as a JSON string, in UTF-8, quoted.
std::string JsonString(std::string_view Text);

} // namespace vcl::web
