#pragma once

#include "Description.h"

#include <string>
#include <string_view>

// A parsed window description as JSON, its values as the program reads them: each object
// {"name", "class", "properties", "children"}, the properties by name in their order, a
// property given twice with the value it keeps, the last. A value is a number, a text (in
// UTF-8), a list of texts, true or false, {"identifier": NAME}, {"set": [NAME, ...]}, or for
// a colour {"red", "green", "blue"} or {"system": NAME}. Throws vcl::EReadError, naming
// source and the line, for a colour the program cannot read.
std::string DescriptionJson(const vcl::TDescriptionObject& root, std::string_view source);
