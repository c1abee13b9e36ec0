#pragma once

#include "NativeClasses.h"
#include "TControl.h"

#include <vector>

namespace vcl {

// A multi-line edit box: editable, word-wrapped, without scroll bars; Tab leaves it.
class TMemo : public TControl {
public:
    static constexpr TMetaClass StaticClass{&TControl::StaticClass};
    const TMetaClass& ClassType() const override { return StaticClass; }
    static constexpr std::string_view StaticClassName = MemoClassName;
    explicit TMemo(TComponent* AOwner) : TControl(AOwner) {}
    std::string_view ClassName() const override { return StaticClassName; }

    // The text it starts with, a line each.
    std::vector<std::string> Lines;
    // The same as one text, the lines joined by LineBreak (the toolkit's: "\r\n" on Windows).
    std::string Text(std::string_view LineBreak) const;
    TNativeLook Look() const override;
};

} // namespace vcl
