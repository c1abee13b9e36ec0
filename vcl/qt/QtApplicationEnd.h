#pragma once

// The display going away under a running program, for the Qt backend.

namespace vcl::qt {

// From now on, where the display goes away (the X server ends, the Wayland compositor dies),
// the program says which display it lost, after its title, and ends at once with exit status
// 1. Qt would print its own line (on Wayland, at times, from two threads) and end the process
// from inside its event loop, running the static destructors while the forms' widgets still
// stand on a connection that is gone.
void EndWhenTheDisplayIsLost();

} // namespace vcl::qt
