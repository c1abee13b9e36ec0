#pragma once

#include "TControl.h"

namespace vcl {

// A line of text on the form's background. No tab stop; with AutoSize its height follows
// its text.
class TStaticText : public TControl {
public:
    static constexpr std::string_view StaticClassName = "TStaticText";
    explicit TStaticText(TComponent* AOwner);
    std::string_view ClassName() const override { return StaticClassName; }

    std::string Caption;
    TAlignment Alignment = taLeftJustify;
    bool AutoSize = true;
    bool AutoSized() const override { return AutoSize; }

    const TPropertyInfo* FindProperty(std::string_view PropertyName) const override;
};

} // namespace vcl
