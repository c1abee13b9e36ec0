// Forms and controls as elements of the page: the form a window, its caption a title bar
// above a block of its client size; memos <textarea>s, the button a <button>, a static text
// a line, and a link where it names a web address. Each is made once from its control's
// looks, by VclPage.js, which places it in CSS pixels from the device pixels given here.

#include "NativeClasses.h"
#include "TForm.h"
#include "TabOrder.h"
#include "WebMemo.h"
#include "WebPage.h"
#include "WebText.h"
#include "WidgetSet.h"

#include <array>
#include <cstdint>
#include <emscripten.h>
#include <string>
#include <unordered_map>

namespace vcl::widgetset {

namespace {

// The controls that have an element, by its handle.
std::unordered_map<int, TControl*> LiveControls;

int HandleNumber(const TControl& Control) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Control.Handle));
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

TElement MemoElement(TMemo& Memo, const TNativeLook& Look) {
    return {"textarea",
            "background:" + CssColor(Look.Background) + ";border:" +
                std::to_string(web::MemoBorder) + "px solid #7a7a7a;padding:" +
                std::to_string(web::MemoPadding) + "px;resize:none;overflow:hidden;",
            Memo.Text("\n")};
}

TElement ButtonElement(TButton& Button, const TNativeLook&) {
    return {"button", "padding:0;", Button.Caption};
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

TElement StaticTextElement(TStaticText& Text, const TNativeLook& Look) {
    // The line is as high as its font's box, as the text was measured: an engine's own
    // "normal" line may be a pixel higher, past the control's bottom.
    std::string css = "display:block;white-space:nowrap;overflow:hidden;";
    css += std::string("text-align:") + CssAlignment(Look.Alignment) + ";";
    if (Look.FillsBackground)
        css += "background:" + CssColor(Look.Background) + ";";
    return {Look.LinkAddress.empty() ? "div" : "a", css, Text.Caption,
            TextLineHeight(Look.Font)};
}

// The element of each control class.
constexpr std::array NativeClasses{
    NativeClass<MemoElement>(),
    NativeClass<ButtonElement>(),
    NativeClass<StaticTextElement>(),
};
static_assert(CoversControlClasses(NativeClasses));

// What VclPage makes an element from, as JSON.
std::string ElementSpec(const TControl& Control, const TNativeLook& Look, const TElement& Element,
                        bool Visible) {
    using web::JsonString;
    return "{\"name\":" + JsonString(Control.Name) + ",\"tag\":" + JsonString(Element.Tag) +
           ",\"css\":" + JsonString(Element.Css + CssFont(Look.Font)) +
           ",\"family\":" + JsonString(Look.Font.Name) + ",\"text\":" + JsonString(Element.Text) +
           ",\"accessibleName\":" + JsonString(Look.AccessibleName) +
           ",\"address\":" + JsonString(Look.LinkAddress) +
           ",\"tabStop\":" + (Look.TabStop ? "true" : "false") +
           ",\"visible\":" + (Visible ? "true" : "false") + "}";
}

void Place(const TControl& Control, int FontPixels, int LineHeight) {
    vcl_place_element(HandleNumber(Control), Control.Left, Control.Top, Control.Width,
                      Control.Height, FontPixels, LineHeight);
}

void CreateChild(TControl& Control, int Form) {
    const TNativeLook look = Control.Look();
    TElement element = NativeClassOf(NativeClasses, Control, "web").Make(Control, look);
    element.Css = "position:absolute;box-sizing:border-box;margin:0;" + element.Css;
    if (look.Cursor == crHandPoint)
        element.Css += "cursor:pointer;";
    const int handle =
        vcl_create_element(Form, ElementSpec(Control, look, element, Control.Visible).c_str());
    Control.Handle = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
    LiveControls[handle] = &Control;
    Place(Control, look.Font.PixelHeight, element.LineHeight);
}

} // namespace

// Called by the page when a control's element is clicked, with the element's handle: a
// number that names no live control (a script's guess, one since destroyed) does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void vcl_web_click(int Handle) {
    if (const auto control = LiveControls.find(Handle); control != LiveControls.end())
        control->second->Click();
}

// A link is a tab stop, as on the web; made after the window's own tab stops, it comes
// after them (ControlsInTabOrder).
bool LinksAreTabStops() {
    return true;
}

void CreateFormHandle(TForm& Form) {
    const TNativeLook look = Form.Look();
    const TElement window{
        "div", "position:relative;overflow:hidden;flex:none;background:" +
                   CssColor(look.Background) + ";",
        Form.Caption};
    const int form = vcl_create_element(0, ElementSpec(Form, look, window, true).c_str());
    Form.Handle = reinterpret_cast<HWND>(static_cast<std::intptr_t>(form));
    vcl_place_element(form, 0, 0, Form.ClientWidth, Form.ClientHeight, look.Font.PixelHeight, 0);
    // Elements are made in tab order: the page tabs in the order of its elements.
    for (TControl* control : ControlsInTabOrder(Form))
        CreateChild(*control, form);
}

void DestroyHandle(TControl& Control) {
    LiveControls.erase(HandleNumber(Control));
    vcl_remove_element(HandleNumber(Control));
    Control.Handle = nullptr;
}

void SetVisible(TControl& Control, bool Visible) {
    if (auto* form = dynamic_cast<TForm*>(&Control); form && Visible)
        vcl_show_form(HandleNumber(Control), web::ToUtf8(form->Caption).c_str());
    else
        vcl_set_element_hidden(HandleNumber(Control), !Visible);
}

// The font and the line stay as they were made.
void SetBounds(TControl& Control) {
    Place(Control, 0, 0);
}

// The page places its window: centred while it fits, from its edges when it does not.
void CentreOnScreen(TForm&) {}
void MoveForm(TForm&, int, int) {}

void SetFocus(TControl& Control) {
    vcl_focus_element(HandleNumber(Control));
}

} // namespace vcl::widgetset
