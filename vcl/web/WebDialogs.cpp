// Message boxes in a web page: a modal <dialog> that the program waits on until it is
// dismissed, as on the desktop (Asyncify suspends the program meanwhile).

#include "WebText.h"
#include "WidgetSet.h"

#include <emscripten.h>

namespace vcl::widgetset {

namespace {

// The body is JavaScript, which clang-format would break.
// clang-format off
EM_ASYNC_JS(void, ShowDialog, (const char* caption, const char* text, int error), {
    const dialog = document.createElement("dialog");
    dialog.className = "vcl-message" + (error ? " vcl-error" : "");
    const title = document.createElement("h1");
    title.id = "vcl-message-caption";
    title.textContent = UTF8ToString(caption);
    dialog.setAttribute("aria-labelledby", title.id);
    const body = document.createElement("p");
    if (error) {
        const mark = document.createElement("span");
        mark.className = "vcl-error-mark";
        mark.setAttribute("aria-hidden", "true");
        mark.textContent = "\u26D4";
        body.append(mark);
    }
    body.append(UTF8ToString(text));
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
    form.append(ok);
    dialog.append(title, body, form);
    document.body.append(dialog);
    // A modal box keeps the keyboard on its button: a press behind it (on the backdrop, which
    // is the dialog's) or on its text takes no focus, and should focus go elsewhere all the
    // same, it comes back, so that Enter and Space still close the box.
    dialog.addEventListener("mousedown", function(event) {
        if (event.target != ok)
            event.preventDefault();
    });
    dialog.addEventListener("focusout", function(event) {
        if (dialog.open && event.relatedTarget != ok)
            setTimeout(function() {
                if (dialog.open && document.activeElement != ok)
                    ok.focus();
            });
    });
    dialog.showModal();
    ok.focus();
    await new Promise(function(resolve) {
        dialog.addEventListener("close", resolve, {once: true});
    });
    dialog.remove();
});
// clang-format on

} // namespace

// The page is the one window: a modal dialog already stands above everything on it.
void ShowMessageBox(const TForm*, std::string_view Caption, std::string_view Text) {
    ShowDialog(web::ToUtf8(Caption).c_str(), web::ToUtf8(Text).c_str(), 0);
}

void ShowErrorBox(const TForm*, std::string_view Caption, std::string_view Text) {
    ShowDialog(web::ToUtf8(Caption).c_str(), web::ToUtf8(Text).c_str(), 1);
}

} // namespace vcl::widgetset
