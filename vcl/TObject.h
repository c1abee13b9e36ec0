#pragma once

#include <functional>
#include <string_view>

namespace vcl {

// The root of the component model: every component and control is a TObject.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's name as a window description spells it.
    virtual std::string_view ClassName() const = 0;
};

// An event handler; it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

} // namespace vcl
