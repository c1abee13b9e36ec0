#pragma once

#include "Description.h"

namespace vcl {

class TForm;

// Turns a parsed description into the form's components: creates each by its class name,
// sets its properties, binds its events to the form's handlers and fills the form's fields,
// all by name. Throws EReadError naming the line and the problem; components made before
// the error stay with the form for the caller to free.
void LoadDescription(TForm& Form, const TDescriptionObject& Root, std::string_view Source);

} // namespace vcl
