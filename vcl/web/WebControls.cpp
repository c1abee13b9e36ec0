// Forms and controls as elements of the page: the form a window, its caption a title bar
// above a block of its client size; memos <textarea>s, the button a <button>, a static text
// a line, and a link where it names a web address. Each is made once from its control's
// looks; positions are device pixels over the device pixel ratio, in CSS pixels.

#include "NativeClasses.h"
#include "TForm.h"
#include "TabOrder.h"
#include "WebText.h"
#include "WidgetSet.h"

#include <array>
#include <emscripten.h>
#include <string>
#include <unordered_map>

namespace vcl::widgetset {

namespace {

EM_JS(double, Ratio, (), { return window.devicePixelRatio || 1; });

// The bodies are JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, CreateElement,
      (int parent, const char* tag, const char* css, const char* text, const char* name,
       const char* address, int tabStop, int visible, int clickable), {
    // The first frame that the page drew of the window, if any, is taken over: its elements,
    // in the order the window makes its own, become the window's, kept as they are painted.
    const first = parent ? null : document.querySelector(".vcl-first-frame");
    let element = null;
    if (first) {
        element = first.querySelector(".vcl-first-frame-form");
    } else if (parent) {
        const drawn = Module["vclElements"][parent].querySelector(":scope > [class^=vcl-first-frame-]");
        if (drawn && drawn.tagName == UTF8ToString(tag).toUpperCase())
            element = drawn;
    }
    if (element) {
        for (const attribute of ["class", "tabindex"])
            element.removeAttribute(attribute);
    } else {
        element = document.createElement(UTF8ToString(tag));
    }
    element.style.cssText = UTF8ToString(css);
    const content = UTF8ToString(text);
    if (element.tagName == "TEXTAREA") {
        if (element.value != content)
            element.value = content;
        // Set only where they differ: a taken over panel's text stays as it was painted.
        if (element.wrap != "soft")
            element.wrap = "soft";
        if (element.spellcheck)
            element.spellcheck = false;
    } else if (parent && element.textContent != content) {
        element.textContent = content;
    }
    if (element.tagName == "BUTTON")
        element.type = "button";
    const accessible = UTF8ToString(name);
    if (accessible)
        element.setAttribute("aria-label", accessible);
    if (element.tagName == "A") {
        element.href = UTF8ToString(address);
        element.target = "_blank";
        element.rel = "noopener noreferrer";
    }
    if (!tabStop)
        element.tabIndex = -1;
    element.hidden = !visible;
    const elements = Module["vclElements"];
    const handle = elements.length;
    if (clickable)
        element.addEventListener("click", function(event) {
            // A plain click or Enter runs the program's handler, which opens the address once;
            // a link's other ways (a new tab, a middle click) stay the browser's.
            if (element.tagName == "A") {
                if (event.button != 0 || event.ctrlKey || event.shiftKey || event.metaKey ||
                    event.altKey)
                    return;
                event.preventDefault();
            }
            Module["ccall"]("vcl_web_click", null, ["number"], [handle], {async: true});
        });
    if (parent) {
        if (element.parentNode != elements[parent])
            elements[parent].append(element);
    } else if (first) {
        first.classList.remove("vcl-first-frame");
        const title = first.querySelector("h1");
        if (title.textContent != content)
            title.textContent = content;
        element.vclFrame = first;
    } else {
        // A form: a window whose caption is the page's heading, drawn as a title bar.
        const frame = document.createElement("div");
        frame.className = "vcl-window";
        frame.hidden = true;
        const title = document.createElement("h1");
        title.className = "vcl-caption";
        title.textContent = content;
        frame.append(title, element);
        element.vclFrame = frame;
        (document.querySelector("main") || document.body).append(frame);
    }
    elements.push(element);
    return handle;
});
// clang-format on

EM_JS(void, SetElementHidden, (int handle, int hidden), {
    const element = Module["vclElements"][handle];
    (element.vclFrame || element).hidden = !!hidden;
});

EM_JS(void, RemoveElement, (int handle), {
    const element = Module["vclElements"][handle];
    (element.vclFrame || element).remove();
    Module["vclElements"][handle] = null;
});

// clang-format off
// A first frame of the window that the page drew before the program was up, if the window
// did not take it over, gives way to it, in its place; the clicks on its button are answered
// once the program is idle.
EM_JS(void, ShowFormElement, (int handle, const char* caption), {
    const form = Module["vclElements"][handle];
    document.title = UTF8ToString(caption);
    // What the window did not take over of a first frame is not its own.
    for (const drawn of form.vclFrame.querySelectorAll("[class^=vcl-first-frame-]"))
        drawn.remove();
    const first = document.querySelector(".vcl-first-frame");
    if (first)
        first.replaceWith(form.vclFrame);
    form.vclFrame.hidden = false;
    const clicks = (Module["vclEarlyClicks"] || []).splice(0);
    if (clicks.length)
        setTimeout(function() {
            const buttons = [...form.querySelectorAll("button")];
            for (const text of clicks) {
                const button = buttons.find(b => b.textContent == text);
                if (button)
                    button.click();
            }
        });
});

EM_JS(void, FocusElement, (int handle), {
    const element = Module["vclElements"][handle];
    // The page stays where it is, at the window's top left on a narrow screen too.
    element.focus({preventScroll: true});
    if (element.setSelectionRange)
        element.setSelectionRange(0, 0);
});

EM_JS(void, SetElementBounds, (int handle, const char* css), {
    Object.assign(Module["vclElements"][handle].style, JSON.parse(UTF8ToString(css)));
});
// clang-format on

// The controls that have an element, by its handle.
std::unordered_map<int, TControl*> LiveControls;

int HandleNumber(const TControl& Control) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(Control.Handle));
}

std::string Pixels(int DevicePixels) {
    return std::to_string(DevicePixels / Ratio()) + "px";
}

// A plain colour; a control's system colours are resolved first (TControl::ShownColor).
std::string CssColor(TColor Color) {
    return "rgb(" + std::to_string(RedOf(Color)) + "," + std::to_string(GreenOf(Color)) + "," +
           std::to_string(BlueOf(Color)) + ")";
}

std::string CssFont(const TNativeFont& Font) {
    std::string family = web::ToUtf8(Font.Name);
    std::string quoted;
    for (const char c : family)
        quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return std::string("font:") + (Font.Style.Contains(fsItalic) ? "italic " : "") +
           (Font.Style.Contains(fsBold) ? "bold " : "") + Pixels(Font.PixelHeight) + " \"" +
           quoted + "\", \"Liberation Sans\", sans-serif;color:" + CssColor(Font.Color) + ";" +
           "text-decoration:" + (Font.Style.Contains(fsUnderline) ? "underline" : "none") +
           (Font.Style.Contains(fsStrikeOut) ? " line-through" : "") + ";";
}

std::string Bounds(const TControl& Control) {
    return "position:absolute;box-sizing:border-box;margin:0;left:" + Pixels(Control.Left) +
           ";top:" + Pixels(Control.Top) + ";width:" + Pixels(Control.Width) +
           ";height:" + Pixels(Control.Height) + ";";
}

// An element as its control's class makes it: its tag, its own style and its text.
struct TElement {
    std::string Tag;
    std::string Css;
    std::string Text;
};

TElement MemoElement(TMemo& Memo, const TNativeLook& Look) {
    return {"textarea",
            "background:" + CssColor(Look.Background) +
                ";border:1px solid #7a7a7a;padding:2px;resize:none;overflow:hidden;",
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
    std::string css = "display:block;white-space:nowrap;overflow:hidden;line-height:" +
                      Pixels(TextLineHeight(Look.Font)) + ";";
    css += std::string("text-align:") + CssAlignment(Look.Alignment) + ";";
    if (Look.FillsBackground)
        css += "background:" + CssColor(Look.Background) + ";";
    return {Look.LinkAddress.empty() ? "div" : "a", css, Text.Caption};
}

// The element of each control class.
constexpr std::array NativeClasses{
    NativeClass<MemoElement>(),
    NativeClass<ButtonElement>(),
    NativeClass<StaticTextElement>(),
};
static_assert(CoversControlClasses(NativeClasses));

void CreateChild(TControl& Control, int Form) {
    const TNativeLook look = Control.Look();
    const TElement element = NativeClassOf(NativeClasses, Control, "web").Make(Control, look);
    std::string css = Bounds(Control) + CssFont(look.Font) + element.Css;
    if (look.Cursor == crHandPoint)
        css += "cursor:pointer;";
    const int handle =
        CreateElement(Form, element.Tag.c_str(), css.c_str(), web::ToUtf8(element.Text).c_str(),
                      web::ToUtf8(look.AccessibleName).c_str(),
                      web::ToUtf8(look.LinkAddress).c_str(), look.TabStop, Control.Visible, 1);
    Control.Handle = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
    LiveControls[handle] = &Control;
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
    const std::string css =
        "position:relative;overflow:hidden;flex:none;width:" + Pixels(Form.ClientWidth) +
        ";height:" + Pixels(Form.ClientHeight) + ";background:" + CssColor(look.Background) + ";" +
        CssFont(look.Font);
    // Shown with its window, which starts hidden.
    const int form =
        CreateElement(0, "div", css.c_str(), web::ToUtf8(Form.Caption).c_str(), "", "", 0, 1, 0);
    Form.Handle = reinterpret_cast<HWND>(static_cast<std::intptr_t>(form));
    // Elements are made in tab order: the page tabs in the order of its elements.
    for (TControl* control : ControlsInTabOrder(Form))
        CreateChild(*control, form);
}

void DestroyHandle(TControl& Control) {
    LiveControls.erase(HandleNumber(Control));
    RemoveElement(HandleNumber(Control));
    Control.Handle = nullptr;
}

void SetVisible(TControl& Control, bool Visible) {
    if (auto* form = dynamic_cast<TForm*>(&Control); form && Visible)
        ShowFormElement(HandleNumber(Control), web::ToUtf8(form->Caption).c_str());
    else
        SetElementHidden(HandleNumber(Control), !Visible);
}

void SetBounds(TControl& Control) {
    const std::string css = "{\"left\":\"" + Pixels(Control.Left) + "\",\"top\":\"" +
                            Pixels(Control.Top) + "\",\"width\":\"" + Pixels(Control.Width) +
                            "\",\"height\":\"" + Pixels(Control.Height) + "\"}";
    SetElementBounds(HandleNumber(Control), css.c_str());
}

// The page places its window: centred while it fits, from its edges when it does not.
void CentreOnScreen(TForm&) {}
void MoveForm(TForm&, int, int) {}

void SetFocus(TControl& Control) {
    FocusElement(HandleNumber(Control));
}

} // namespace vcl::widgetset
