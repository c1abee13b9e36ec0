#include "TStaticText.h"

#include "WidgetSet.h"

#include <algorithm>

namespace vcl {

TStaticText::TStaticText(TComponent* AOwner) : TControl(AOwner) {
    TabStop = false;
    ParentColor = true;
    Color = clBtnFace;
}

std::string TStaticText::LinkAddress() const {
    if (!OnClick)
        return {};
    const std::string_view caption = Caption;
    std::size_t start = std::string_view::npos;
    // npos is the largest size value, so std::min ignores a scheme that is not found and otherwise
    // keeps the earlier of the two.
    for (const std::string_view scheme : {"https://", "http://"})
        start = std::min(start, caption.find(scheme));
    if (start == std::string_view::npos)
        return {};
    // An address starting at 4 with the next space at 15 gives 11 characters. With no space, npos
    // minus start is more than what remains, and substr stops at the caption's end.
    return std::string(caption.substr(start, caption.find(' ', start) - start));
}

bool TStaticText::TabStopShown() const {
    // TabStop itself is left unchanged, so TabStopsOf does not count such a link.
    return TabStop || (widgetset::LinksAreTabStops() && !LinkAddress().empty());
}

TNativeLook TStaticText::Look() const {
    TNativeLook look = TControl::Look();
    look.Caption = Caption;
    look.LinkAddress = LinkAddress();
    look.Alignment = Alignment;
    return look;
}

} // namespace vcl
