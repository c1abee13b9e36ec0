#pragma once

#include <vector>

namespace vcl {

class TControl;

// The form's tab stops in tab order (by TabOrder, then by creation), hidden ones included.
std::vector<TControl*> TabStopsOf(const TControl& Form);

// The control that takes the focus when the form is shown: the first visible tab stop.
TControl* FirstTabStop(const TControl& Form);

} // namespace vcl
