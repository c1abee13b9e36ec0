#pragma once

#include <stdexcept>
#include <string>

namespace vcl {

// The library's errors; the program entry catches them and reports them to the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A window description that cannot be turned into a window.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

} // namespace vcl
