#pragma once

#include "Description.h"
#include "TPublishedTable.h"

#include <string>
#include <string_view>

// A parsed window description as JSON, read as the program reads it (ReadDescription): each
// object {"name", "class", "properties", "children"}, the properties by name, each with the
// value it is left with. A value is a number, a text (in UTF-8), a list of texts, true or
// false, {"identifier": NAME}, {"set": [NAME, ...]}, or for a colour {"red", "green", "blue"}
// or {"system": NAME}. Throws vcl::EReadError, naming Source and the line, for a description
// that the program refuses as the one of the form class that Form publishes.
std::string DescriptionJson(const vcl::TDescriptionObject& Root, std::string_view Source,
                            const vcl::TPublishedTable& Form);
