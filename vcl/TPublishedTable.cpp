#include "TPublishedTable.h"

#include <algorithm>

namespace vcl {

const TPublishedField* TPublishedTable::FindField(std::string_view Name) const {
    const auto found = std::find_if(Fields.begin(), Fields.end(),
                                    [Name](const TPublishedField& f) { return f.Name == Name; });
    return found == Fields.end() ? nullptr : &*found;
}

bool TPublishedTable::HasMethod(std::string_view Name) const {
    return std::find(Methods.begin(), Methods.end(), Name) != Methods.end();
}

} // namespace vcl
