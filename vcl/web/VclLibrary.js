// The web backend's side in the page: the program's forms and controls as its elements, the
// display, the message box and the opener. The C++ of the backend calls these by name; what
// is shared with the first frame drawn ahead of the program is VclPage's (VclPage.js).

mergeInto(LibraryManager.library, {
  $VclWeb: {
    // The elements that stand for the program's controls, by their handles.
    elements: [null],
    followsDensity: false,

    // Follows the page's density (another screen, a zoom): a query of the present one stops
    // matching when it changes, and the program then lays its forms out anew; a query of the
    // new density waits for the next change.
    followDensity: function () {
      VclWeb.followsDensity = true;
      matchMedia("(resolution: " + VclPage.ratio() + "dppx)").addEventListener("change", function () {
        VclWeb.followDensity();
        Module["_vcl_web_density_changed"]();
      }, { once: true });
    },

    // The page's first frame of the window, while the program has not taken it over.
    firstFrame: function () {
      return document.querySelector(".vcl-first-frame");
    },

    // A plain click or Enter runs the program's handler, which opens a link's address once;
    // a link's other ways (a new tab, a middle click) stay the browser's.
    listen: function (element, handle) {
      element.addEventListener("click", function (event) {
        if (element.tagName == "A") {
          if (event.button != 0 || event.ctrlKey || event.shiftKey || event.metaKey || event.altKey)
            return;
          event.preventDefault();
        }
#if ASYNCIFY
        Module["ccall"]("vcl_web_click", null, ["number"], [handle], { async: true });
#else
        Module["_vcl_web_click"](handle);
#endif
      });
    },

    // A form's window: the first frame's, taken over as it was painted, or a new one, hidden
    // until the form is shown.
    makeWindow: function (looks) {
      const first = VclWeb.firstFrame();
      const drawn = first && first.querySelector(':scope > [data-vcl-name="' + CSS.escape(looks.name) + '"]');
      if (drawn) {
        const title = first.querySelector(".vcl-caption");
        if (title.textContent != looks.text)
          title.textContent = looks.text;
        VclPage.configure(drawn, Object.assign({}, looks, { text: null }));
        drawn.vclWindow = first;
        return drawn;
      }
      const frame = VclPage.makeWindow(document, looks);
      frame.hidden = true;
      (document.querySelector("main") || document.body).append(frame);
      const form = frame.lastChild;
      form.vclWindow = frame;
      return form;
    },

    // A control's element on its form: the first frame's of its name, or a new one.
    makeControl: function (form, looks) {
      const drawn = form.querySelector(':scope > [data-vcl-name="' + CSS.escape(looks.name) + '"]');
      if (drawn && drawn.tagName == looks.tag.toUpperCase())
        return VclPage.configure(drawn, looks);
      if (drawn)
        drawn.remove();
      const element = VclPage.makeElement(document, looks);
      form.append(element);
      return element;
    },

    // Places an open box in the middle of what is in view: on a phone that is the visual
    // viewport, which the reader pans and pinch-zooms within a page wider than the screen,
    // while a modal box is centred on the whole layout. The box is made no wider than the
    // view where it can be (the style sheet's --vcl-view-width); where the view is narrower
    // or lower all the same, the box starts at the view's left and top edges.
    placeInView: function (dialog) {
      const view = window.visualViewport ||
                   { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight };
      const start = { "--vcl-view-width": view.width + "px", margin: "0", left: "0", top: "0",
                      right: "auto", bottom: "auto" };
      for (const property in start)
        dialog.style.setProperty(property, start[property]);
      // Where a left and top of 0 are, in the page's coordinates as the view's are.
      const origin = dialog.getBoundingClientRect();
      const left = view.offsetLeft + Math.max(0, (view.width - origin.width) / 2);
      const top = view.offsetTop + Math.max(0, (view.height - origin.height) / 2);
      dialog.style.setProperty("left", left - origin.left + "px");
      dialog.style.setProperty("top", top - origin.top + "px");
    },

    // Shows a modal box; the promise it returns is kept once the box is dismissed.
    showDialog: function (caption, text, error) {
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
      // A modal box keeps the keyboard on its button: a press behind it (on the backdrop,
      // which is the dialog's) or on its text takes no focus, and should focus go elsewhere
      // all the same, it comes back, so that Enter and Space still close the box.
      dialog.addEventListener("mousedown", function (event) {
        if (event.target != ok)
          event.preventDefault();
      });
      dialog.addEventListener("focusout", function (event) {
        if (dialog.open && event.relatedTarget != ok)
          setTimeout(function () {
            if (dialog.open && document.activeElement != ok)
              ok.focus();
          });
      });
      // Tab and Shift+Tab stay on the one button, as in a modal box on the desktop; Firefox
      // would otherwise take the focus out of the page.
      dialog.addEventListener("keydown", function (event) {
        if (event.key == "Tab") {
          event.preventDefault();
          ok.focus();
        }
      });
      dialog.showModal();
      VclWeb.placeInView(dialog);
      ok.focus({ preventScroll: true });
      // A window resized or a phone turned while the box is up: in view again. A pinch-zoom
      // resizes only the visual viewport, and leaves the box where the reader zooms to.
      const placeAgain = () => VclWeb.placeInView(dialog);
      addEventListener("resize", placeAgain);
      return new Promise(function (resolve) {
        dialog.addEventListener("close", resolve, { once: true });
      }).then(function () {
        removeEventListener("resize", placeAgain);
        dialog.remove();
      });
    },
  },

  vcl_create_element__deps: ["$VclWeb"],
  vcl_create_element: function (parent, looksText) {
    const looks = JSON.parse(UTF8ToString(looksText));
    const elements = VclWeb.elements;
    const handle = elements.length;
    const element = parent ? VclWeb.makeControl(elements[parent], looks) : VclWeb.makeWindow(looks);
    element.vclTakenOver = true;
    if (!VclWeb.followsDensity)
      VclWeb.followDensity();
    if (parent)
      VclWeb.listen(element, handle);
    elements.push(element);
    return handle;
  },

  vcl_place_element__deps: ["$VclWeb"],
  vcl_place_element: function (handle, left, top, width, height, font, line) {
    VclPage.place(VclWeb.elements[handle], [left, top, width, height, font, line], VclPage.ratio());
  },

  vcl_set_element_hidden__deps: ["$VclWeb"],
  vcl_set_element_hidden: function (handle, hidden) {
    const element = VclWeb.elements[handle];
    (element.vclWindow || element).hidden = !!hidden;
  },

  vcl_remove_element__deps: ["$VclWeb"],
  vcl_remove_element: function (handle) {
    const element = VclWeb.elements[handle];
    (element.vclWindow || element).remove();
    VclWeb.elements[handle] = null;
  },

  // A form shown: the page is titled with its caption; a first frame it took over is its
  // own from now on, what it did not take over of it goes, and the clicks made on it are
  // answered by the controls of their names once the program is idle; the page is told
  // (Module.vclWindowShown) once the program is idle too.
  vcl_show_form__deps: ["$VclWeb"],
  vcl_show_form: function (handle, caption) {
    const form = VclWeb.elements[handle];
    document.title = UTF8ToString(caption);
    const frame = form.vclWindow;
    if (frame.classList.contains("vcl-first-frame")) {
      for (const drawn of frame.querySelectorAll("[data-vcl-name]"))
        if (!drawn.vclTakenOver)
          drawn.remove();
      frame.classList.remove("vcl-first-frame");
      frame.removeAttribute("data-vcl-measured");
    }
    frame.hidden = false;
    if (Module["vclWindowShown"])
      setTimeout(Module["vclWindowShown"]);
    const clicks = (Module["vclEarlyClicks"] || []).splice(0);
    if (clicks.length)
      setTimeout(function () {
        for (const name of clicks) {
          const element = form.querySelector('[data-vcl-name="' + CSS.escape(name) + '"]');
          if (element)
            element.click();
        }
      });
  },

  vcl_focus_element__deps: ["$VclWeb"],
  vcl_focus_element: function (handle) {
    const element = VclWeb.elements[handle];
    // A first frame's control may have it already, as the frame was focused as the window is.
    if (document.activeElement != element)
      VclPage.focus(element);
  },

  vcl_device_pixel_ratio: function () {
    return VclPage.ratio();
  },

  vcl_pixels_per_inch: function () {
    return VclPage.pixelsPerInch(VclPage.ratio());
  },

  // The font's ascent and descent over its em, written to the two doubles given.
  vcl_font_box: function (family, bold, italic, ascent, descent) {
    const box = VclPage.fontBox(UTF8ToString(family), bold, italic);
    HEAPF64[ascent >> 3] = box.ascent;
    HEAPF64[descent >> 3] = box.descent;
  },

  vcl_text_width: function (family, pixels, bold, italic, text) {
    return VclPage.textWidth(UTF8ToString(family), pixels, bold, italic, UTF8ToString(text));
  },

  // Whether the reader's forced colours are on: the page then takes the browser's system
  // colours, which it draws with anyway.
  vcl_forced_colors: function () {
    return matchMedia("(forced-colors: active)").matches ? 1 : 0;
  },

  // A CSS system colour as the browser resolves it, as red + 256 * green + 65536 * blue.
  vcl_css_color: function (keyword) {
    const probe = document.createElement("span");
    probe.style.color = UTF8ToString(keyword);
    document.body.append(probe);
    const channels = getComputedStyle(probe).color.match(/[0-9.]+/g).map(Number);
    probe.remove();
    return channels[0] | (channels[1] << 8) | (channels[2] << 16);
  },

  // A modal <dialog> that the program waits on until it is dismissed, as on the desktop: by
  // Asyncify, or by the engine, which waits on the promise (StackSwitching.js).
#if ASYNCIFY
  vcl_show_dialog__deps: ["$Asyncify", "$VclWeb"],
  vcl_show_dialog: function (caption, text, error) {
    return Asyncify.handleAsync(function () {
      return VclWeb.showDialog(caption, text, error);
    });
  },
#else
  vcl_show_dialog__deps: ["$VclWeb"],
  vcl_show_dialog: function (caption, text, error) {
    return VclWeb.showDialog(caption, text, error);
  },
#endif

  vcl_open_tab: function (address) {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
  },

  // The program's script's address, as a string of the program's allocator.
  vcl_script_file: function () {
    const file = Module["scriptFile"] || "";
    const size = lengthBytesUTF8(file) + 1;
    const copy = _malloc(size);
    stringToUTF8(file, copy, size);
    return copy;
  },
});
