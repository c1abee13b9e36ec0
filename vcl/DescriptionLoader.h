#pragma once

#include "Description.h"

#include <span>

namespace vcl {

class TComponent;
class TPublishedClass;

// A class of component that a description may create, by its name.
struct TComponentClass {
    std::string_view Name;
    TComponent* (*Create)(TComponent* Owner);
};

// Turns a parsed description, read as ReadDescription reads it against the form class's
// published table, into the form's components: creates each by its class name among Classes,
// hands it to the form as its parent (SetParentComponent), sets its properties and tells it
// it is loaded (Loaded), binds its events to the handlers that the form's class publishes
// (Published) and fills the form's fields, all by name. Throws
// EReadError naming the line and the problem; components made before the error stay with
// the form for the caller to free.
void LoadDescription(TComponent& Form, const TPublishedClass& Published,
                     std::span<const TComponentClass> Classes, const TDescriptionObject& Root,
                     std::string_view Source);

} // namespace vcl
