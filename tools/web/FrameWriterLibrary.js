// The web backend's side in the first frame's writer, run by Node.js at build time: the
// elements that the page's library would make (VclPage's makeElement, the same code) are made
// of a small document that writes itself out as HTML, their looks and their places at each
// density go to a style sheet of the frame's own, and fonts are measured by their metrics as
// FontMetrics.py read them from the files of Liberation Sans, Arial's metric twin, which the
// frame is laid out with.
//
//   node WRITER.js PAGE OUTPUT SHEET METRICS
//
// PAGE is the page whose "<!-- first frame -->" the frame replaces, and whose "<!-- first
// frame's style sheet -->" a link to SHEET, written beside OUTPUT; METRICS the fonts' metrics:
// regular, bold, italic and bold italic.

mergeInto(LibraryManager.library, {
  $VclWriter: {
    options: function () {
      // Emscripten's optimizer of this file keeps no destructuring declarations.
      const words = process.argv.slice(2);
      if (words.length != 4)
        throw new Error("usage: WRITER PAGE OUTPUT SHEET METRICS");
      return { page: words[0], output: words[1], sheet: words[2], metrics: words[3] };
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
        // Quoted with the mark the value has fewer of: what the frame measured is JSON.
        const quote = value => value.includes('"') ? "'" + value.replace(/[&<']/g, c => "&#" + c.charCodeAt(0) + ";") + "'"
                                                   : '"' + escape(value) + '"';
        const tag = this.tagName.toLowerCase();
        let attributes = "";
        this.attributes.forEach((value, name) => {
          attributes += value === "" ? " " + name : " " + name + "=" + quote(value);
        });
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

  // The first frame's style sheet: its elements' looks, and their places at each density in
  // device pixels, as custom properties that a media query on the page's resolution sets from
  // the least resolution at which the page counts that density on, each query only what
  // differs from the density below. CSS pixels are device pixels over the device pixel ratio,
  // which a style sheet cannot read: each density gives the ratio that screens and zooms most
  // likely have there, exact there and within a density's step elsewhere. Its rules hold only
  // where scripts run: without them the page shows the frame's controls in a column.
  $VclFrameSheet: {
    // Screens' scales, desktops' and phones', and browsers' zoom levels, most common first, at
    // the scales of desktops; Firefox gives a ratio of 60 over a whole number of its units per
    // device pixel.
    scales: [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4],
    desktopScales: [1, 1.25, 1.5, 1.75, 2],
    chromiumZooms: [0.9, 1.1, 0.8, 1.25, 0.75, 1.5, 2 / 3, 1.75, 0.5, 2, 2.5, 3, 4],
    firefoxZooms: [0.9, 1.1, 0.8, 1.2, 0.67, 1.33, 1.5, 1.7, 0.5, 2, 2.4, 3, 4],

    // The device pixel ratio most likely at a density, in dpi (96 to a ratio of 1): the first
    // that a screen and a zoom give there, else the middle of the density's ratios.
    likelyDpi: function (pixelsPerInch) {
      const ratios = VclFrameSheet.scales.slice();
      for (const zoom of VclFrameSheet.chromiumZooms)
        for (const scale of VclFrameSheet.desktopScales)
          ratios.push(zoom * scale);
      for (const zoom of VclFrameSheet.firefoxZooms)
        for (const scale of VclFrameSheet.desktopScales)
          ratios.push(60 / Math.round(60 / (zoom * scale)));
      const ratio = ratios.find(r => VclPage.pixelsPerInch(r) == pixelsPerInch);
      // To seven digits, a thousandth of a pixel across the widest window.
      return ratio === undefined ? pixelsPerInch : Number((ratio * 96).toPrecision(7));
    },

    // The least resolution, in dpi, at which the page counts a density: found on the page's
    // own count, written with the fewest digits that tell it.
    leastDpi: function (pixelsPerInch) {
      let below = 0, at = 1024;
      for (;;) {
        const middle = (below + at) / 2;
        if (middle == below || middle == at)
          break;
        if (VclPage.pixelsPerInch(middle) >= pixelsPerInch)
          at = middle;
        else
          below = middle;
      }
      for (let digits = 1; ; digits++) {
        const dpi = Number((at * 96).toPrecision(digits));
        if (Math.abs(dpi - at * 96) < 1e-6 && VclPage.pixelsPerInch(dpi / 96) == pixelsPerInch)
          return dpi;
      }
    },

    // The places' custom properties of the frame's element by its number, short, as the sheet
    // sets them at each density: left, top, width, height, and where given, font size and line
    // height (--e3l is the fourth element's left); --dpi is the device pixel ratio in dpi.
    properties: ["left", "top", "width", "height", "font-size", "line-height"],
    variable: function (element, index) {
      return "--e" + element + "ltwhfn"[index];
    },

    write: function (frame, layouts) {
      const named = [];
      const collect = function (element) {
        if (element.getAttribute("data-vcl-name") != null)
          named.push(element);
        element.children.forEach(collect);
      };
      collect(frame);
      const first = layouts[0].pixelsPerInch, last = layouts[layouts.length - 1].pixelsPerInch;
      const lines = ["/* The first frame of the program's window, written at build time. */",
                     "@media (scripting: enabled) {"];
      const placed = {};
      named.forEach(function (element, number) {
        const name = element.getAttribute("data-vcl-name");
        const declarations = [...element.style.properties].map(pair => pair[0] + ":" + pair[1]);
        VclFrameSheet.properties.forEach(function (property, index) {
          const given = layouts.filter(layout => layout.geometry[name][index]).length;
          if (index >= 4 && given == 0)
            return;
          if (index >= 4 && given != layouts.length)
            throw new Error(name + "'s " + property + " is given at some densities and not at others");
          declarations.push(property + ":calc(var(" + VclFrameSheet.variable(number, index) + ")*96px/var(--dpi))");
          (placed[name] = placed[name] || { number, indices: [] }).indices.push(index);
        });
        lines.push('.vcl-first-frame [data-vcl-name="' + name + '"]{' + declarations.join(";") + "}");
      });
      lines.push("@media (" + VclFrameSheet.leastDpi(first) + "dpi<=resolution<" + VclFrameSheet.leastDpi(last + 1) +
                 "dpi){.vcl-first-frame{display:block}}", "}");
      let below = {};
      for (const layout of layouts) {
        const values = ["--dpi:" + VclFrameSheet.likelyDpi(layout.pixelsPerInch)];
        for (const name in placed)
          for (const index of placed[name].indices) {
            const value = layout.geometry[name][index];
            if (!below[name] || below[name][index] !== value)
              values.push(VclFrameSheet.variable(placed[name].number, index) + ":" + value);
          }
        below = layout.geometry;
        lines.push("@media(resolution>=" + VclFrameSheet.leastDpi(layout.pixelsPerInch) + "dpi){html{" + values.join(";") + "}}");
      }
      return lines.join("\n") + "\n";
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
    VclWriter.layouts.push({ pixelsPerInch: next, geometry: {} });
    return 1;
  },

  // The page with the frame, and the frame's style sheet, which alone shows it, placed for the
  // page's density: the page's first paint waits for no script.
  vcl_writer_write__deps: ["$VclWriter", "$VclFrameSheet"],
  vcl_writer_write: function () {
    const fs = require("fs");
    const path = require("path");
    const options = VclWriter.options();
    const fonts = [...(VclWriter.fonts || new Map()).values()];
    const widths = [...(VclWriter.widths || new Map()).values()];
    const frame = VclWriter.frame;
    frame.setAttribute("class", "vcl-window vcl-first-frame");
    frame.setAttribute("data-vcl-measured", JSON.stringify({ fonts, widths }));
    if (VclWriter.focused)
      frame.setAttribute("data-vcl-focus", VclWriter.focused);
    let text = fs.readFileSync(options.page, "utf8");
    for (const place of ["<!-- first frame -->", "<!-- first frame's style sheet -->"])
      if (!text.includes(place))
        throw new Error(options.page + " has no " + place);
    const link = '<link rel="stylesheet" href="' + path.basename(options.sheet) + '">';
    text = text.replace("<!-- first frame's style sheet -->", link).replace("<!-- first frame -->", frame.html);
    fs.writeFileSync(options.sheet, VclFrameSheet.write(frame, VclWriter.layouts));
    fs.writeFileSync(options.output, text);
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
    // Kept for the frame's style sheet to place the element by, at each density.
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
