#pragma once

#include <vector>

namespace vcl {

class TControl;

// The form's tab stops in tab order (by TabOrder, then by creation), hidden ones included.
std::vector<TControl*> TabStopsOf(const TControl& Form);

// All the form's controls: its tab stops in tab order, then those that only the platform's
// convention makes tab stops (links on the web), then the others, in creation order.
// Platforms that tab in the order controls were made make them in this order.
std::vector<TControl*> ControlsInTabOrder(const TControl& Form);

// The control that takes the focus when the form is shown: the first visible tab stop.
TControl* FirstTabStop(const TControl& Form);

} // namespace vcl
