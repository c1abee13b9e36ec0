#pragma once

#include "DescriptionLoader.h"

#include <span>

namespace vcl {

// The classes of control that a window description may create: TMemo, TButton, TStaticText.
std::span<const TComponentClass> ControlClasses();

} // namespace vcl
