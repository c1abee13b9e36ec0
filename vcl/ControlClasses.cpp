#include "ControlClasses.h"

#include "TButton.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <array>

namespace vcl {

namespace {

template <class TClass> constexpr TComponentClass ClassEntry() {
    return {TClass::StaticClassName,
            [](TComponent* Owner) -> TComponent* { return new TClass(Owner); }};
}

constexpr std::array<TComponentClass, 3> Classes{{
    ClassEntry<TMemo>(),
    ClassEntry<TButton>(),
    ClassEntry<TStaticText>(),
}};

} // namespace

std::span<const TComponentClass> ControlClasses() {
    return Classes;
}

} // namespace vcl
