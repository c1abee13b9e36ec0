#pragma once

#include "NativeLook.h"

namespace vcl {

// The font that Font is drawn in, its height in the characters' device pixels. A negative
// height is that already; a positive one counts the internal leading too, so the characters
// shrink until their cell, as the backend measures it, is that high.
TNativeFont NativeFontOf(const TFont& Font);

} // namespace vcl
