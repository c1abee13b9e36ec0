// Forms and controls as elements of the page: the form a window, its caption a title bar
// above a block of its client size; memos <textarea>s, the button a <button>, a static text
// a line, and a link where it names a web address. Each is made once from its control's
// looks, by VclPage.js, which places it in CSS pixels from the device pixels given here.

#include "NativeClasses.h"
#include "WebMemo.h"
#include "WebPage.h"
#include "WebText.h"
#include "WidgetSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <emscripten.h>
#include <string>
#include <vector>

namespace vcl::widgetset {

namespace {

// An element made for a control, by its handle: a form's with its caption, which it shows
// in its title bar.
struct TLiveElement {
    int Handle;
    TControl* Control;
    TForm* Form;
    std::string Caption;
};
// A list, searched: a map's code would outweigh the few elements of a window.
std::vector<TLiveElement> LiveElements;

TLiveElement* LiveElement(int Handle) {
    const auto element =
        std::find_if(LiveElements.begin(), LiveElements.end(),
                     [&](const TLiveElement& live) { return live.Handle == Handle; });
    return element == LiveElements.end() ? nullptr : &*element;
}

int HandleNumber(HWND Handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Handle));
}

HWND HandleOf(int Number) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(Number));
}

// A plain colour; a control's system colours are resolved first (TControl::ShownColor).
std::string CssColor(TColor Color) {
    return "rgb(" + std::to_string(RedOf(Color)) + "," + std::to_string(GreenOf(Color)) + "," +
           std::to_string(BlueOf(Color)) + ")";
}

// The font's looks but its family and size, which VclPage gives.
std::string CssFont(const TNativeFont& Font) {
    return std::string("font-style:") + (Font.Style.Contains(fsItalic) ? "italic" : "normal") +
           ";font-weight:" + (Font.Style.Contains(fsBold) ? "bold" : "normal") +
           ";color:" + CssColor(Font.Color) +
           ";text-decoration:" + (Font.Style.Contains(fsUnderline) ? "underline" : "none") +
           (Font.Style.Contains(fsStrikeOut) ? " line-through" : "") + ";";
}

// An element as its control's class makes it: its tag, its own style and its text, and the
// height of its line where it has one of its own.
struct TElement {
    std::string Tag;
    std::string Css;
    std::string Text;
    int LineHeight = 0;
};

TElement MemoElement(const TNativeControl& Memo) {
    const TNativeLook& Look = Memo.Look;
    return {"textarea",
            "background:" + CssColor(Look.Background) +
                ";border:" + std::to_string(web::MemoBorder) + "px solid #7a7a7a;padding:" +
                std::to_string(web::MemoPadding) + "px;resize:none;overflow:hidden;",
            JoinLines(Look.Lines, "\n")};
}

TElement ButtonElement(const TNativeControl& Button) {
    return {"button", "padding:0;", Button.Look.Caption};
}

const char* CssAlignment(TAlignment Alignment) {
    switch (Alignment) {
    case taLeftJustify:
        return "left";
    case taRightJustify:
        return "right";
    case taCenter:
        return "center";
    }
    return "left";
}

TElement StaticTextElement(const TNativeControl& Text) {
    const TNativeLook& Look = Text.Look;
    // The line is as high as its font's box, as the text was measured: an engine's own
    // "normal" line may be a pixel higher, past the control's bottom.
    std::string css = "display:block;white-space:nowrap;overflow:hidden;";
    css += std::string("text-align:") + CssAlignment(Look.Alignment) + ";";
    if (Look.FillsBackground)
        css += "background:" + CssColor(Look.Background) + ";";
    return {Look.LinkAddress.empty() ? "div" : "a", css, Look.Caption, TextLineHeight(Look.Font)};
}

// The element of each control class.
constexpr std::array NativeClasses{
    TNativeClass<TElement()>{MemoClassName, MemoElement},
    TNativeClass<TElement()>{ButtonClassName, ButtonElement},
    TNativeClass<TElement()>{StaticTextClassName, StaticTextElement},
};
static_assert(CoversControlClasses(NativeClasses));

// What VclPage makes an element from, as JSON.
std::string ElementLooks(const TNativeLook& Look, const TElement& Element) {
    using web::JsonString;
    return "{\"name\":" + JsonString(Look.Name) + ",\"tag\":" + JsonString(Element.Tag) +
           ",\"css\":" + JsonString(Element.Css + CssFont(Look.Font)) +
           ",\"family\":" + JsonString(Look.Font.Name) + ",\"text\":" + JsonString(Element.Text) +
           ",\"accessibleName\":" + JsonString(Look.AccessibleName) +
           ",\"address\":" + JsonString(Look.LinkAddress) +
           ",\"tabStop\":" + (Look.TabStop ? "true" : "false") +
           ",\"visible\":" + (Look.Visible ? "true" : "false") + "}";
}

void Place(int Handle, const TBounds& Bounds, int FontPixels, int LineHeight) {
    vcl_place_element(Handle, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height, FontPixels,
                      LineHeight);
}

void CreateChild(TNativeControl& Control, int Form) {
    const TNativeLook& look = Control.Look;
    TElement element = NativeClassOf(NativeClasses, Control, "web").Make(Control);
    element.Css = "position:absolute;box-sizing:border-box;margin:0;" + element.Css;
    if (look.Cursor == crHandPoint)
        element.Css += "cursor:pointer;";
    const int handle = vcl_create_element(Form, ElementLooks(look, element).c_str());
    Control.Handle = HandleOf(handle);
    LiveElements.push_back({handle, Control.Control, nullptr, {}});
    Place(handle, look.Bounds, look.Font.PixelHeight, element.LineHeight);
}

} // namespace

// Called by the page when a control's element is clicked, with the element's handle: a
// number that names no live control (a script's guess, one since destroyed) does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void vcl_web_click(int Handle) {
    if (const TLiveElement* element = LiveElement(Handle); element && element->Control)
        ControlClicked(*element->Control);
}

// Called by the page when its density has changed (another screen, a zoom): each form lays
// itself out anew for it, and its elements take their new places and fonts.
extern "C" EMSCRIPTEN_KEEPALIVE void vcl_web_density_changed() {
    const int pixelsPerInch = vcl_pixels_per_inch();
    for (const TLiveElement& element : LiveElements) {
        if (!element.Form)
            continue;
        const int handle = element.Handle;
        const TNativeForm scaled = FormDensityChanged(*element.Form, pixelsPerInch);
        const TNativeLook& window = scaled.Window.Look;
        Place(handle, {0, 0, window.Bounds.Width, window.Bounds.Height}, window.Font.PixelHeight,
              0);
        for (const TNativeControl& control : scaled.Controls)
            if (control.Handle)
                Place(HandleNumber(control.Handle), control.Look.Bounds,
                      control.Look.Font.PixelHeight,
                      NativeClassOf(NativeClasses, control, "web").Make(control).LineHeight);
    }
}

// A link is a tab stop, as on the web; made after the window's own tab stops, it comes
// after them (ControlsInTabOrder).
bool LinksAreTabStops() {
    return true;
}

void CreateFormHandle(TNativeForm& Form) {
    TNativeLook look = Form.Window.Look;
    const TElement window{
        "div",
        "position:relative;overflow:hidden;flex:none;background:" + CssColor(look.Background) + ";",
        look.Caption};
    // The window is shown by itself (SetVisible).
    look.Visible = true;
    const int form = vcl_create_element(0, ElementLooks(look, window).c_str());
    Form.Window.Handle = HandleOf(form);
    LiveElements.push_back({form, nullptr, Form.Form, look.Caption});
    Place(form, {0, 0, look.Bounds.Width, look.Bounds.Height}, look.Font.PixelHeight, 0);
    // Elements are made in tab order: the page tabs in the order of its elements.
    for (TNativeControl* control : InTabOrder(Form))
        CreateChild(*control, form);
}

void DestroyHandle(HWND Handle) {
    std::erase_if(LiveElements, [&](const TLiveElement& element) {
        return element.Handle == HandleNumber(Handle);
    });
    vcl_remove_element(HandleNumber(Handle));
}

void SetVisible(HWND Handle, bool Visible) {
    if (const TLiveElement* element = LiveElement(HandleNumber(Handle));
        element && element->Form && Visible)
        vcl_show_form(element->Handle, web::ToUtf8(element->Caption).c_str());
    else
        vcl_set_element_hidden(HandleNumber(Handle), !Visible);
}

// The font and the line stay as they were made.
void SetBounds(HWND Handle, const TBounds& Bounds) {
    Place(HandleNumber(Handle), Bounds, 0, 0);
}

// The page places its window: centred while it fits, from its edges when it does not.
void CentreOnScreen(HWND) {}
void MoveForm(HWND, int, int) {}

void SetFocus(HWND Control) {
    vcl_focus_element(HandleNumber(Control));
}

} // namespace vcl::widgetset
