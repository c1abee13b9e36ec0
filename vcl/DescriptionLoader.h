#pragma once

#include "Description.h"

#include <span>

namespace vcl {

class TComponent;
class TControl;
class TPublishedClass;

// A class of control that a description may create, by its name.
struct TControlClass {
    std::string_view Name;
    TControl* (*Create)(TComponent* Owner);
};

// Turns a parsed description into the form's components: creates each by its class name
// among Classes, sets its properties, binds its events to the handlers that the form's class
// publishes and fills its fields, all by name. Throws EReadError naming the line and the
// problem; components made before the error stay with the form for the caller to free.
void LoadDescription(TControl& Form, const TPublishedClass& Published,
                     std::span<const TControlClass> Classes, const TDescriptionObject& Root,
                     std::string_view Source);

} // namespace vcl
