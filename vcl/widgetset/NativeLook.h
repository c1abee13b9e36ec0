#pragma once

// What a backend makes a native control from: everything the form decides about how the
// control looks and acts, as plain values, so that no backend decides any of it again, and
// asks the face nothing more. Nothing here calls into the face.

#include "Graphics.h"
#include "Scaling.h"
#include "StableSort.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TControl;
class TForm;

// A native window handle, as the backend knows it.
using HWND = struct TNativeWindow*;

enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

// A font as drawn: its characters' height in device pixels, the internal leading left out
// (a positive height in a description, which counts it, already turned into this), and its
// colour as a plain colour.
struct TNativeFont {
    std::string Name;
    int PixelHeight = 1;
    TColor Color = 0;
    TFontCharset Charset = DEFAULT_CHARSET;
    TFontStyles Style;
    bool operator==(const TNativeFont&) const = default;
};

struct TNativeLook {
    // The control's class, which picks the backend's entry for it (NativeClasses.h); for a
    // form, the form's own class.
    std::string ClassName;
    // The component's name.
    std::string Name;
    // What it shows: a form's, a button's or a static text's caption; a memo's lines.
    std::string Caption;
    std::vector<std::string> Lines;
    // In device pixels: a control's place in its form's client area; for a form, where its
    // window goes (Left, Top) and its client area's size (Width, Height).
    TBounds Bounds;
    bool Visible = true;
    // Plain colours, the system colours resolved as the control's form shows them.
    TColor Background = 0;
    // False where the control follows its parent's colour (ParentColor): the parent's
    // background shows through it.
    bool FillsBackground = true;
    // A form's: every system colour is drawn in its classic light value, not the desktop's,
    // which would leave a text of the form too faint to read.
    bool ClassicColors = false;
    TNativeFont Font;
    TCursor Cursor = crDefault;
    // Whether the keyboard can reach it with Tab, after the platform's convention for links.
    bool TabStop = true;
    // Its place in its form's tab order, from 0: the tab stops by TabOrder, then those that
    // only the platform's convention makes tab stops (links on the web), then the others, in
    // creation order. Platforms that tab in the order controls were made make them in this
    // order.
    int TabIndex = 0;
    // What a screen reader announces: the control's own name for it, else its caption.
    std::string AccessibleName;
    // Not empty: the control is a link to this web address.
    std::string LinkAddress;
    TAlignment Alignment = taLeftJustify;
};

// Lines as one text, joined by LineBreak (the toolkit's: "\r\n" on Windows).
inline std::string JoinLines(const std::vector<std::string>& Lines, std::string_view LineBreak) {
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        text.append(i ? LineBreak : "").append(Lines[i]);
    return text;
}

// A form or control as a backend is to make it: the face's object, which the backend only
// hands back in the calls into the face (WidgetSet.h), its look, and the handle the backend
// gives its native window or control.
struct TNativeControl {
    TControl* Control = nullptr;
    TNativeLook Look;
    HWND Handle = nullptr;
};

// A form as a backend is to make it: the form itself (Window.Control is the same object),
// and its controls in creation order.
struct TNativeForm {
    TForm* Form = nullptr;
    TNativeControl Window;
    std::vector<TNativeControl> Controls;
};

// Form's controls in tab order (by TabIndex).
inline std::vector<TNativeControl*> InTabOrder(TNativeForm& Form) {
    std::vector<TNativeControl*> controls;
    for (TNativeControl& control : Form.Controls)
        controls.push_back(&control);
    StableSort(controls, [](const TNativeControl* a, const TNativeControl* b) {
        return a->Look.TabIndex < b->Look.TabIndex;
    });
    return controls;
}

} // namespace vcl
