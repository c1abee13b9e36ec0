/*
 * Joins text lines and orders a form's controls for backends to use.
 */
#include "NativeLook.h"

#include <algorithm>

namespace vcl {

std::string JoinLines(const std::vector<std::string>& Lines, std::string_view LineBreak) {
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text.append(i ? LineBreak : "").append(Lines[i]);
    return text;
}

// The pointers lead into Form.Controls, so they hold only until that vector grows or is moved. The
// sort is stable: controls with equal TabIndex stay in creation order.
std::vector<TNativeControl*> InTabOrder(TNativeForm& Form) {
    std::vector<TNativeControl*> controls;
    for (TNativeControl& control : Form.Controls)
        controls.push_back(&control);
    // By hand: the web build's standard library has no std::ranges algorithms yet.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const TNativeControl* a, const TNativeControl* b) {
                         return a->Look.TabIndex < b->Look.TabIndex;
                     });
    return controls;
}

} // namespace vcl
