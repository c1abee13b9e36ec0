/*
 * Looks up properties by name and handles an event's identifier in two steps: HandlerName rejects
 * a name that the form's class does not publish, and EventValue then binds it to the form
 * instance.
 */
#include "PropertyInfo.h"

#include "TPublishedClass.h"

#include <algorithm>

namespace vcl {

const TPropertyInfo* FindPropertyIn(std::span<const TPropertyInfo> Properties,
                                    std::string_view Name) {
    const auto found = std::find_if(Properties.begin(), Properties.end(),
                                    [Name](const TPropertyInfo& p) { return p.Name == Name; });
    // Points into the caller's table, so it is valid only as long as that is.
    return found == Properties.end() ? nullptr : &*found;
}

const std::string& HandlerName(const TDescriptionValue& Value, const TPublishedTable& Form) {
    const std::string& name = IdentifierValue(Value);
    if (!Form.HasMethod(name))
        throw EPropertyValueError(std::string(Form.ClassName) + " has no handler " + name);
    return name;
}

TNotifyEvent EventValue(const TDescriptionValue& Value, const TFormBinding& Form) {
    return Form.Published.Handler(IdentifierValue(Value), Form.Form);
}

} // namespace vcl
