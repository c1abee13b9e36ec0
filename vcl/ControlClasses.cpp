#include "ControlClasses.h"

namespace vcl {

std::span<const TComponentClass> ControlClasses() {
    return ControlClassTable;
}

} // namespace vcl
