#pragma once

#include <vector>

namespace vcl {

class TControl;
class TForm;

// The form's tab stops in tab order (by TabOrder, then by creation), hidden ones included.
std::vector<TControl*> TabStopsOf(const TForm& Form);

// The control that takes the focus when the form is shown: the first visible tab stop.
TControl* FirstTabStop(const TForm& Form);

} // namespace vcl
