/*
 * Derives a default title from an executable's path.
 */
#include "ApplicationTitle.h"

#include <cctype>

namespace vcl {

std::string ApplicationTitleFrom(std::string_view ExecutableFile) {
    std::string_view name = ExecutableFile;
    if (const auto folder = name.find_last_of("/\\"); folder != std::string_view::npos)
        name.remove_prefix(folder + 1);
    // Folders are removed first, so a full stop in a folder's name cannot cut the title:
    // "/opt/app.d/MYTool.v2.exe" becomes "MYTool", then "Mytool". Without a full stop the whole
    // name stays.
    name = name.substr(0, name.find('.'));

    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

} // namespace vcl
