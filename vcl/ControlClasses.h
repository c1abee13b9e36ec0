#pragma once

#include "DescriptionLoader.h"
#include "TButton.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <array>
#include <span>

namespace vcl {

template <class TClass> constexpr TComponentClass ControlClass() {
    return {TClass::StaticClassName,
            [](TComponent* Owner) -> TComponent* { return new TClass(Owner); }};
}

// The makers of the classes of control that a window description may create, whose
// properties the reader knows (ClassInfo.h). Each backend keeps an entry for each of them
// (NativeClasses.h).
inline constexpr std::array<TComponentClass, 3> ControlClassTable{{
    ControlClass<TMemo>(),
    ControlClass<TButton>(),
    ControlClass<TStaticText>(),
}};

static_assert(
    [] {
        if (ControlClassTable.size() != ControlClassNames.size())
            return false;
        for (std::size_t i = 0; i < ControlClassTable.size(); ++i)
            if (ControlClassTable[i].Name != ControlClassNames[i])
                return false;
        return true;
    }(),
    "the backends' tables cover the classes named for them, which must be these");

std::span<const TComponentClass> ControlClasses();

} // namespace vcl
