#pragma once

#include "NativeClasses.h"
#include "TControl.h"

namespace vcl {

// A line of text on the form's background. No tab stop; with AutoSize its height follows
// its text. Where a click on it does something and its caption names a web address, it is a
// link to that address.
class TStaticText : public TControl {
public:
    static constexpr TMetaClass StaticClass{&TControl::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    static constexpr std::string_view StaticClassName = StaticTextClassName;
    explicit TStaticText(TComponent* AOwner);
    std::string_view ClassName() const override { return StaticClassName; }

    std::string Caption;
    TAlignment Alignment = taLeftJustify;
    bool AutoSize = true;
    bool AutoSized() const override { return AutoSize; }

    // The web address the text links to: the first in its caption, from "https://" or
    // "http://" to the next space, where a click on it does something; else empty.
    std::string LinkAddress() const;
    // A link is a tab stop where the platform's convention makes links tab stops (the web's).
    bool TabStopShown() const override;
    TNativeLook Look() const override;

protected:
    std::string_view CaptionForName() const override { return Caption; }
};

} // namespace vcl
