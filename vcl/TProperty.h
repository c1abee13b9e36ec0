#pragma once

namespace vcl {

// A value that reads like a field and, when assigned, lets its owner apply the change
// to the native control at once (`Memo2->Visible = true;`).
template <class TOwner, class T> class TProperty {
public:
    using TApply = void (TOwner::*)(T);

    TProperty(TOwner& Owner, TApply Apply, T Initial)
        : owner(Owner), apply(Apply), value(Initial) {}
    TProperty(const TProperty&) = delete;
    TProperty& operator=(const TProperty&) = delete;

    TProperty& operator=(T NewValue) {
        value = NewValue;
        (owner.*apply)(NewValue);
        return *this;
    }
    operator T() const { return value; }

private:
    TOwner& owner;
    TApply apply;
    T value;
};

} // namespace vcl
