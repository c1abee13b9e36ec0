#pragma once

#include <exception>

namespace vcl {

class TForm;

// What the controls and forms tell the application object. It is made above them and defines
// these (TApplication.cpp), so that they need not include it.

// An exception that a handler threw stops at the application object, which shows it.
void HandleException(const std::exception& E);
// A form was closed: closing the main form ends the message loop.
void FormClosed(const TForm& Form);
// The desktop session is ending, and may end the process as soon as the backend returns: the
// program ends now, with exit status 0, whatever it was doing (a box may be up).
[[noreturn]] void SessionEnded();

} // namespace vcl
