#pragma once

#include <string_view>

namespace vcl {

// Shows Text in a modal box captioned with the application's title, with one OK button
// and no icon, centred on the screen and owned by the main form; returns once the user has
// dismissed it.
void ShowMessage(std::string_view Text);

} // namespace vcl
