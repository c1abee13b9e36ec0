#include "ControlClasses.h"

#include "TButton.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <array>

namespace vcl {

namespace {

template <class TClass> constexpr TControlClass ClassEntry() {
    return {TClass::StaticClassName,
            [](TComponent* Owner) -> TControl* { return new TClass(Owner); }};
}

constexpr std::array<TControlClass, 3> Classes{{
    ClassEntry<TMemo>(),
    ClassEntry<TButton>(),
    ClassEntry<TStaticText>(),
}};

} // namespace

std::span<const TControlClass> ControlClasses() {
    return Classes;
}

} // namespace vcl
