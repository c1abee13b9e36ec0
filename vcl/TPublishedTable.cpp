#include "TPublishedTable.h"

#include <algorithm>

namespace vcl {

const TPublishedField* TPublishedTable::FindField(std::string_view Name) const {
    const auto found = std::ranges::find(Fields, Name, &TPublishedField::Name);
    return found == Fields.end() ? nullptr : &*found;
}

bool TPublishedTable::HasMethod(std::string_view Name) const {
    return std::ranges::find(Methods, Name) != Methods.end();
}

} // namespace vcl
