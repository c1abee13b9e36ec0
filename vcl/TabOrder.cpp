#include "TabOrder.h"

#include "TControl.h"
#include "core/StableSort.h"

namespace vcl {

std::vector<TControl*> TabStopsOf(const TControl& Form) {
    std::vector<TControl*> stops;
    for (TComponent* component : Form.Components())
        if (auto* control = ObjectAs<TControl>(component); control && control->TabStop)
            stops.push_back(control);
    StableSort(stops,
               [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
    return stops;
}

std::vector<TControl*> ControlsInTabOrder(const TControl& Form) {
    std::vector<TControl*> controls = TabStopsOf(Form);
    for (const bool shownAsStop : {true, false})
        for (TComponent* component : Form.Components())
            if (auto* control = ObjectAs<TControl>(component);
                control && !control->TabStop && control->TabStopShown() == shownAsStop)
                controls.push_back(control);
    return controls;
}

TControl* FirstTabStop(const TControl& Form) {
    // Links that are stops only by convention are not considered here.
    for (TControl* control : TabStopsOf(Form))
        if (control->Visible)
            return control;
    return nullptr;
}

} // namespace vcl
