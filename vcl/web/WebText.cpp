#include "WebText.h"

#include "core/CodePage1252.h"

namespace vcl::web {

std::string ToUtf8(std::string_view Text) {
    return Utf8FromCodePage1252(Text);
}

} // namespace vcl::web
