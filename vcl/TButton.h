#pragma once

#include "NativeClasses.h"
#include "TControl.h"

namespace vcl {

// A push button; neither the form's default nor its cancel button.
class TButton : public TControl {
public:
    static constexpr TMetaClass StaticClass{&TControl::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    static constexpr std::string_view StaticClassName = ButtonClassName;
    explicit TButton(TComponent* AOwner);
    std::string_view ClassName() const override { return StaticClassName; }

    std::string Caption;
    TNativeLook Look() const override;

protected:
    std::string_view CaptionForName() const override { return Caption; }
};

} // namespace vcl
