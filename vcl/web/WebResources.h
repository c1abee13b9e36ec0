#pragma once

#include <cstddef>

namespace vcl::web {

// A resource built into the module.
struct TResource {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

// The executable's resources, ended by one without a name; vcl_add_resources makes them.
extern const TResource Resources[];

} // namespace vcl::web
