#pragma once

// Starting Qt, for the Qt backend.

class QApplication;

namespace vcl::qt {

// Makes the QApplication. Where Qt cannot reach the display it would abort with a page of
// advice; instead the program reports, as a failed start is reported (its title, then the
// reason), which display it could not reach, and ends with exit status 1. What Qt and the
// platform print while they start is held back, and shown only if they start.
QApplication* StartQApplication(int& ArgumentCount, char** Arguments);

} // namespace vcl::qt
