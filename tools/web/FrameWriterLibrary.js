// The web backend's side in the first frame's writer, run by Node.js at build time: the
// elements that the page's library would make (VclPage's makeElement and place, the same
// code) are made of a small document that writes itself out as HTML, and fonts are measured
// by their metrics as FontMetrics.py read them from the files of Liberation Sans, Arial's
// metric twin, which the frame is laid out with.
//
//   node WRITER.js PAGE OUTPUT METRICS
//
// PAGE is the page whose "<!-- first frame -->" the frame replaces; METRICS the fonts'
// metrics: regular, bold, italic and bold italic.

mergeInto(LibraryManager.library, {
  $VclWriter: {
    options: function () {
      // Emscripten's optimizer of this file keeps no destructuring declarations.
      const words = process.argv.slice(2);
      if (words.length != 3)
        throw new Error("usage: WRITER PAGE OUTPUT METRICS");
      return { page: words[0], output: words[1], metrics: words[2] };
    },

    // An element of the written document: enough of the DOM for VclPage.
    Element: class {
      constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.attributes = new Map();
        this.children = [];
        this.textContent = "";
        const properties = new Map();
        this.style = {
          properties,
          getPropertyValue: name => properties.get(name) || "",
          setProperty: (name, value) => properties.set(name, value),
        };
      }
      getAttribute(name) {
        return this.attributes.has(name) ? this.attributes.get(name) : null;
      }
      setAttribute(name, value) {
        this.attributes.set(name, String(value));
      }
      get hidden() {
        return this.attributes.has("hidden");
      }
      set hidden(value) {
        if (value)
          this.attributes.set("hidden", "");
        else
          this.attributes.delete("hidden");
      }
      set className(value) {
        this.setAttribute("class", value);
      }
      append(...children) {
        this.children.push(...children);
      }
      get html() {
        const escape = text => text.replace(/[&<>'"]/g, c => "&#" + c.charCodeAt(0) + ";");
        // Quoted with the mark the value has fewer of: the layouts are JSON.
        const quote = value => value.includes('"') ? "'" + value.replace(/[&<']/g, c => "&#" + c.charCodeAt(0) + ";") + "'"
                                                   : '"' + escape(value) + '"';
        const tag = this.tagName.toLowerCase();
        let attributes = "";
        this.attributes.forEach((value, name) => {
          attributes += value === "" ? " " + name : " " + name + "=" + quote(value);
        });
        if (this.style.properties.size)
          // Not as a style attribute, which a page may forbid: the page gives it (VclPage.js).
          attributes += " data-vcl-style=" + quote([...this.style.properties].map(([name, value]) => name + ":" + value).join(";"));
        // The parser drops a text area's first line break: one is given for it to drop.
        const text = (tag == "textarea" ? "\n" : "") + escape(this.textContent);
        return "<" + tag + attributes + ">" + text + this.children.map(c => c.html).join("") + "</" + tag + ">";
      }
    },

    document: {
      createElement: tag => new VclWriter.Element(tag),
    },

    // The page's elements by handle, as the page's library keeps them; the first layout's
    // make the frame, the others only give their places.
    elements: [null],
    frame: null,
    focused: null,
    pixelsPerInch: 0,
    layouts: [],
    // The fonts' metrics, and the fonts measured as the form asked for them (a Map, made when
    // first needed: the library's objects are written out as literals).
    metrics: null,
    fonts: null,
    // What Chromium shapes apart from the words around it: tab, line feed, space, no-break space.
    spaces: [9, 10, 32, 160],
    // Each text's width over its font's em, as the layouts measured it, for the page's program
    // to lay its window out by without measuring it again (VclPage.textWidth).
    widths: null,

    // A font's box over its em, and a text's width over its em: its characters' advances, and
    // the kerning of each pair, as Chromium applies it: word by word, none across a space.
    font: function (bold, italic) {
      if (!VclWriter.metrics)
        VclWriter.metrics = JSON.parse(require("fs").readFileSync(VclWriter.options().metrics, "utf8"));
      const metrics = VclWriter.metrics[(bold ? 1 : 0) + (italic ? 2 : 0)];
      const em = metrics.em;
      return {
        ascent: metrics.ascent / em,
        descent: metrics.descent / em,
        width: function (text) {
          const codes = Array.from(text, character => character.codePointAt(0));
          let units = 0;
          codes.forEach((code, n) => {
            const advance = metrics.advances[code];
            units += advance === undefined ? metrics.missing : advance;
            if (n > 0 && !VclWriter.spaces.includes(code) && !VclWriter.spaces.includes(codes[n - 1]))
              units += metrics.kerning[codes[n - 1] + " " + code] || 0;
          });
          return units / em;
        },
      };
    },
  },

  // Each density of a page at a device pixel ratio from 0.5 to 4, browser zoom and phones
  // included, as the page counts its density (VclPage.pixelsPerInch); then none.
  vcl_writer_next_density__deps: ["$VclWriter"],
  vcl_writer_next_density: function () {
    const next = VclWriter.pixelsPerInch ? VclWriter.pixelsPerInch + 1 : VclPage.pixelsPerInch(0.5);
    if (next > VclPage.pixelsPerInch(4))
      return 0;
    VclWriter.pixelsPerInch = next;
    VclWriter.elements = [null];
    VclWriter.layouts.push({ from: next, to: next, geometry: {} });
    return 1;
  },

  // The page with the frame: its elements as the first layout made them, unseen until the
  // page has placed them by the layout for its density (VclPage.placeFirstFrame); densities
  // laid out alike share one layout.
  vcl_writer_write__deps: ["$VclWriter"],
  vcl_writer_write: function () {
    const fs = require("fs");
    const options = VclWriter.options();
    const layouts = [];
    for (const layout of VclWriter.layouts) {
      const last = layouts[layouts.length - 1];
      if (last && JSON.stringify(last.geometry) == JSON.stringify(layout.geometry))
        last.to = layout.to;
      else
        layouts.push(layout);
    }
    const fonts = [...(VclWriter.fonts || new Map()).values()];
    const widths = [...(VclWriter.widths || new Map()).values()];
    const frame = VclWriter.frame;
    frame.setAttribute("class", "vcl-window vcl-first-frame");
    frame.setAttribute("data-vcl-layouts", JSON.stringify({ fonts, layouts, widths }));
    if (VclWriter.focused)
      frame.setAttribute("data-vcl-focus", VclWriter.focused);
    const text = fs.readFileSync(options.page, "utf8");
    if (!text.includes("<!-- first frame -->"))
      throw new Error(options.page + " has no place for the first frame");
    fs.writeFileSync(options.output, text.replace("<!-- first frame -->", frame.html));
  },

  // The control that the window focuses when first shown, which the frame focuses too.
  vcl_writer_focus__deps: ["$VclWriter"],
  vcl_writer_focus: function (name) {
    VclWriter.focused = UTF8ToString(name);
  },

  vcl_create_element__deps: ["$VclWriter"],
  vcl_create_element: function (parent, looksText) {
    const looks = JSON.parse(UTF8ToString(looksText));
    const elements = VclWriter.elements;
    const handle = elements.length;
    let element = { looks };
    if (!VclWriter.frame && !parent) {
      VclWriter.frame = VclPage.makeWindow(VclWriter.document, looks);
      element = VclWriter.frame.children[1];
    } else if (VclWriter.layouts.length == 1) {
      element = VclPage.makeElement(VclWriter.document, looks);
      elements[parent].append(element);
    }
    element.vclName = looks.name;
    elements.push(element);
    return handle;
  },

  vcl_place_element__deps: ["$VclWriter"],
  vcl_place_element: function (handle, left, top, width, height, font, line) {
    // Kept for the page to place the element by, at its density.
    const geometry = [left, top, width, height, font, line];
    VclWriter.layouts[VclWriter.layouts.length - 1].geometry[VclWriter.elements[handle].vclName] = geometry;
  },

  // A form freed once it is laid out.
  vcl_remove_element__deps: ["$VclWriter"],
  vcl_remove_element: function (handle) {
    VclWriter.elements[handle] = null;
  },

  vcl_device_pixel_ratio__deps: ["$VclWriter"],
  vcl_device_pixel_ratio: function () {
    return VclWriter.pixelsPerInch / 96;
  },

  vcl_pixels_per_inch__deps: ["$VclWriter"],
  vcl_pixels_per_inch: function () {
    return VclWriter.pixelsPerInch;
  },

  // Every family is drawn in Liberation Sans where the device has no font of its own for
  // it; the page checks the fonts it measures against the ones the frame was laid out with.
  vcl_font_box__deps: ["$VclWriter"],
  vcl_font_box: function (family, bold, italic, ascent, descent) {
    const font = VclWriter.font(bold, italic);
    const key = [UTF8ToString(family), !!bold, !!italic].join();
    VclWriter.fonts = VclWriter.fonts || new Map();
    VclWriter.fonts.set(key, { family: UTF8ToString(family), bold: !!bold, italic: !!italic,
                               ascent: font.ascent, descent: font.descent });
    HEAPF64[ascent >> 3] = font.ascent;
    HEAPF64[descent >> 3] = font.descent;
  },

  vcl_text_width__deps: ["$VclWriter"],
  vcl_text_width: function (family, pixels, bold, italic, text) {
    const width = VclWriter.font(bold, italic).width(UTF8ToString(text));
    VclWriter.widths = VclWriter.widths || new Map();
    VclWriter.widths.set(VclPage.textKey(UTF8ToString(family), bold, italic, UTF8ToString(text)),
                         [UTF8ToString(family), !!bold, !!italic, UTF8ToString(text), width]);
    return width * pixels;
  },

  // The frame is drawn in the form's own colours; forced colours are the program's to take.
  vcl_forced_colors: function () {
    return 0;
  },

  // What a writer never does: a form laid out is not shown, and no handler runs.
  vcl_css_color: function () {
    throw new Error("the first frame's writer resolves no system colour");
  },
  vcl_set_element_hidden: function () {
    throw new Error("the first frame's writer shows or hides no control");
  },
  vcl_show_form: function () {
    throw new Error("the first frame's writer shows no form");
  },
  vcl_focus_element: function () {
    throw new Error("the first frame's writer focuses no control");
  },
  vcl_show_dialog: function () {
    throw new Error("the first frame's writer shows no box");
  },
  vcl_open_tab: function () {
    throw new Error("the first frame's writer opens nothing");
  },
  vcl_script_file: function () {
    throw new Error("the first frame's writer has no script file");
  },
});
