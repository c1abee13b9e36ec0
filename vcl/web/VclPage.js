// What the program's windows in a page and the first frame of them, drawn before the program
// is up, have in common: the density, CSS pixels, fonts, and the making and placing of an
// element from what the program decided of it. The page loads this file before the program;
// the program's module calls it, and the first frame's writer is built with it.

/* exported VclPage */
var VclPage = (function () {
  "use strict";

  // The page's device pixel ratio: device pixels to a CSS pixel.
  function ratio() {
    return window.devicePixelRatio || 1;
  }

  // The display's pixels per inch, as the program scales a window for it.
  function pixelsPerInch(ratio) {
    return Math.round(96 * ratio);
  }

  // A length of so many device pixels, in the CSS pixels of a page at that ratio.
  function cssPixels(devicePixels, ratio) {
    return devicePixels / ratio + "px";
  }

  // A stored family, then Arial's metric twin, then any sans-serif.
  function fontStack(family) {
    return JSON.stringify(family) + ', "Liberation Sans", sans-serif';
  }

  // A canvas font of so many CSS pixels.
  function canvasFont(family, pixels, bold, italic) {
    return (italic ? "italic " : "") + (bold ? "bold " : "") + pixels + "px " + fontStack(family);
  }

  let context = null;
  function measuring() {
    context = context || document.createElement("canvas").getContext("2d");
    return context;
  }

  // The font's box over its em: its ascent and descent. Engines round a canvas's font box
  // their own ways (Firefox upwards); measured a thousand times larger, the rounding is
  // theirs no more.
  const boxes = new Map();
  function fontBox(family, bold, italic) {
    const large = 1000;
    const font = canvasFont(family, large, bold, italic);
    if (!boxes.has(font)) {
      const canvas = measuring();
      canvas.font = font;
      const metrics = canvas.measureText("0");
      boxes.set(font, { ascent: metrics.fontBoundingBoxAscent / large, descent: metrics.fontBoundingBoxDescent / large });
    }
    return boxes.get(font);
  }

  // The widths of texts over their font's em that the first frame's layout was made with, by
  // textKey: the program lays its window out by the same, measuring none of them again, where
  // the frame is laid out with the device's fonts.
  const frameWidths = new Map();

  // A text in a font, whatever its size: as the first frame's writer writes it, [family,
  // bold, italic, text] and then the text's width over its em.
  function textKey(family, bold, italic, text) {
    return JSON.stringify([family, !!bold, !!italic, text]);
  }

  // The width of a line of text in a font of so many pixels.
  function textWidth(family, pixels, bold, italic, text) {
    const key = textKey(family, bold, italic, text);
    if (frameWidths.has(key))
      return frameWidths.get(key) * pixels;
    const canvas = measuring();
    canvas.font = canvasFont(family, pixels, bold, italic);
    return canvas.measureText(text).width;
  }

  // Gives an element the declarations of a style, through its style object: a page may forbid
  // style attributes in its markup, not this.
  function applyStyle(element, style) {
    for (const declaration of style.split(";")) {
      const colon = declaration.indexOf(":");
      if (colon < 0)
        continue;
      const property = declaration.slice(0, colon).trim(), value = declaration.slice(colon + 1).trim();
      if (element.style.getPropertyValue(property) != value)
        element.style.setProperty(property, value);
    }
  }

  // Makes an element of document from what the program decided of it (its tag; its name;
  // its looks but its place and size; its text; how it is reached and what it links to), or
  // makes an element that was made so before, a first frame's, so again. Only what differs
  // is set, so that an element taken over as it was painted is not painted again.
  function configure(element, looks) {
    const attributes = { "data-vcl-name": looks.name };
    if (looks.accessibleName)
      attributes["aria-label"] = looks.accessibleName;
    if (looks.tag == "button")
      attributes.type = "button";
    if (looks.tag == "textarea") {
      attributes.wrap = "soft";
      attributes.spellcheck = "false";
    }
    if (looks.address) {
      attributes.href = looks.address;
      attributes.target = "_blank";
      attributes.rel = "noopener noreferrer";
    }
    if (!looks.tabStop)
      attributes.tabindex = "-1";
    for (const name in attributes)
      if (element.getAttribute(name) != attributes[name])
        element.setAttribute(name, attributes[name]);
    if (element.hidden != !looks.visible)
      element.hidden = !looks.visible;
    applyStyle(element, looks.css + "font-family:" + fontStack(looks.family) + ";");
    // A panel's text is where it starts: what was typed into a first frame's stays. A form's
    // caption is its window's (makeWindow), not its own.
    if (looks.text != null && element.textContent != looks.text)
      element.textContent = looks.text;
    return element;
  }

  function makeElement(document, looks) {
    return configure(document.createElement(looks.tag), looks);
  }

  // A form's element in its window, whose caption is drawn as a title bar above it.
  function makeWindow(document, looks) {
    const frame = document.createElement("div");
    frame.className = "vcl-window";
    const title = document.createElement("h1");
    title.className = "vcl-caption";
    title.textContent = looks.text;
    const form = makeElement(document, Object.assign({}, looks, { text: null }));
    frame.append(title, form);
    return frame;
  }

  // Places an element: its left, top, width and height, and where given (not 0) its font's
  // size and its line's height, in device pixels.
  function place(element, geometry, ratio) {
    // No destructuring: the first frame's writer is built with an optimizer that keeps none.
    const values = { left: geometry[0], top: geometry[1], width: geometry[2], height: geometry[3] };
    if (geometry[4])
      values["font-size"] = geometry[4];
    if (geometry[5])
      values["line-height"] = geometry[5];
    for (const property in values) {
      const value = cssPixels(values[property], ratio);
      if (element.style.getPropertyValue(property) != value)
        element.style.setProperty(property, value);
    }
  }

  // Gives an element the keyboard, the caret at the start of its text. The page stays where it
  // is, at the window's top left on a narrow screen too.
  function focus(element) {
    element.focus({ preventScroll: true });
    if (element.setSelectionRange)
      element.setSelectionRange(0, 0);
  }

  // The widths of texts that the first frame was laid out by, where the device draws with
  // fonts of the metrics it was laid out with; else none.
  function firstFrameWidths(frame) {
    const measured = JSON.parse(frame.getAttribute("data-vcl-measured"));
    const near = (a, b) => Math.abs(a - b) < 0.002;
    const sameFonts = measured.fonts.every(font => {
      const box = fontBox(font.family, font.bold, font.italic);
      return near(box.ascent, font.ascent) && near(box.descent, font.descent);
    });
    return sameFonts ? measured.widths : [];
  }

  // The page's first frame, which its own style sheet lays out for the page's density and
  // shows: its texts' widths are kept for the program to lay its window out by, and it is
  // focused as the window is when first shown. Where the device's fonts differ, the frame
  // stays as it was painted, near enough, and the program lays its window out by the fonts
  // it measures once it is up.
  function takeFirstFrame(document) {
    const frame = document.querySelector("[data-vcl-measured]");
    if (!frame)
      return;
    for (const measured of firstFrameWidths(frame))
      frameWidths.set(textKey(measured[0], measured[1], measured[2], measured[3]), measured[4]);
    // Focused once painted, while the program is on its way: setting up a text area for the
    // keyboard is the slowest part of the window's start. A frame that its sheet shows not at
    // this density takes no focus.
    const focused = frame.getAttribute("data-vcl-focus");
    if (focused)
      requestAnimationFrame(() => setTimeout(function () {
        const control = frame.querySelector('[data-vcl-name="' + focused + '"]');
        if (frame.classList.contains("vcl-first-frame") && document.activeElement == document.body && control &&
            control.getClientRects().length)
          focus(control);
      }));
  }

  return { ratio, pixelsPerInch, fontStack, fontBox, textKey, textWidth, focus, configure, makeElement, makeWindow, place, takeFirstFrame };
})();

if (typeof document != "undefined")
  VclPage.takeFirstFrame(document);
