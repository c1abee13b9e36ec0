#pragma once

namespace vcl {

// What a pointer to a member is of: the class that declares the member, and the member's type.
template <class TMember> struct TMemberTraits;
template <class TClass, class T> struct TMemberTraits<T TClass::*> {
    using Class = TClass;
    using Type = T;
};

} // namespace vcl
