/*
 * Looks up properties by exact name and turns a handler's name in a description into an event
 * bound to the form being loaded.
 */
#include "PropertyInfo.h"

#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

const TPropertyInfo* FindPropertyIn(std::span<const TPropertyInfo> Properties,
                                    std::string_view Name) {
    const auto found = std::find_if(Properties.begin(), Properties.end(),
                                    [Name](const TPropertyInfo& p) { return p.Name == Name; });
    // Points into the caller's table, so it is valid only as long as that table.
    return found == Properties.end() ? nullptr : &*found;
}

TNotifyEvent EventValue(const TDescriptionValue& Value, const TFormBinding& Form) {
    const std::string& name = IdentifierValue(Value);
    TNotifyEvent handler = Form.Published.Handler(name, Form.Form);
    if (!handler)
        throw EPropertyValueError(Form.Published.ClassName + " has no handler " + name);
    return handler;
}

} // namespace vcl
