// The page with the window's first frame in it, drawn by the browser as the page arrives,
// before the program's module is there to build the window itself:
//
//   node first-frame.mjs PAGE DESCRIPTION OUTPUT
//
// PAGE is the page whose "<!-- first frame -->" is to be replaced, DESCRIPTION the window's
// description. The frame is laid out as the program lays the window at 96 dpi with Arial's
// metrics (Liberation Sans, its metric twin), so that, where the device agrees, the program's
// window takes its place without a pixel moving; where it does not (another density, other
// fonts), the program's window replaces it.

import fs from "node:fs";

const [pagePath, descriptionPath, outputPath] = process.argv.slice(2);
const description = new TextDecoder("windows-1252").decode(fs.readFileSync(descriptionPath));

// The description's objects: the form, then its controls, with their properties.
function objects() {
    return description.split(/\n\s*object /).map(block => {
        const value = name => block.match(new RegExp(`\\n\\s*${name.replace(".", "\\.")} = (.*)`))?.[1]?.trim();
        const quoted = text => [...text.matchAll(/'((?:[^']|'')*)'/g)].map(m => m[1].replaceAll("''", "'"));
        const lines = block.match(/Lines\.Strings = \(([\s\S]*?)\)\r?\n/)?.[1];
        return {
            kind: block.match(/^(?:object )?\w+: (\w+)/)?.[1],
            value,
            text: lines ? quoted(lines).join("\n") : quoted(value("Caption") ?? "").join(""),
        };
    });
}
const [form, ...controls] = objects();

// Arial's ascent and descent over its em, as Liberation Sans has them.
const ascent = 1854 / 2048, descent = 434 / 2048;
const fontBox = pixels => Math.round(pixels * ascent) + Math.round(pixels * descent);
const mulDiv = (value, by, over) => Math.sign(value) * Math.floor((Math.abs(value) * by + over / 2) / over);
const number = name => object => Number(object.value(name));

// The form's own system colours, the ones its window uses.
const systemColours = { clBtnFace: "rgb(240,240,240)", clWindow: "rgb(255,255,255)",
                        clWindowText: "rgb(0,0,0)", clBtnText: "rgb(0,0,0)", clBlue: "rgb(0,0,255)",
                        clBlack: "rgb(0,0,0)", clWhite: "rgb(255,255,255)" };
const colour = (value, fallback) => {
    if (value === undefined)
        return fallback;
    if (systemColours[value])
        return systemColours[value];
    const number = Number(value);
    return `rgb(${number & 255},${(number >> 8) & 255},${(number >> 16) & 255})`;
};
const escape = text => text.replace(/[&<>"]/g, c => `&#${c.charCodeAt(0)};`);
const style = css => `style="${escape(css)}"`;

// In the order the program makes the window's elements: its tab order, the links after it.
const isLink = c => c.kind === "TStaticText" && /https?:\/\//.test(c.text);
const inTabOrder = list => [...list].sort((a, b) => isLink(a) - isLink(b) ||
                                                    Number(a.value("TabOrder") ?? 0) - Number(b.value("TabOrder") ?? 0));
const elements = inTabOrder(controls.filter(c => c.kind));

const fontOf = object => {
    const style = object.value("Font.Style") ?? "[]";
    const name = object.value("Font.Name");
    return { height: object.value("Font.Height"), family: name ? name.slice(1, -1).replaceAll("''", "'") : "Arial",
             bold: style.includes("fsBold"), underline: style.includes("fsUnderline"),
             colour: colour(object.value("Font.Color"), "rgb(0,0,0)") };
};
// The font's looks but its size, which is the density's: the stored family, then Arial's
// metric twin, then any sans-serif, as the program asks.
const cssFont = f => `font-family:${JSON.stringify(f.family)}, "Liberation Sans", sans-serif;` +
                     `font-weight:${f.bold ? "bold" : "normal"};color:${f.colour};` +
                     `text-decoration:${f.underline ? "underline" : "none"};`;

// Places and font sizes at a device pixel ratio, as the program scales the window there: by
// the height of "0" in the form's font at the display's density, in device pixels, shown in
// CSS pixels.
function layout(ratio) {
    const ppi = Math.round(96 * ratio);
    const formFont = mulDiv(Math.abs(number("Font.Height")(form)), ppi, number("PixelsPerInch")(form));
    const zero = fontBox(formFont);
    const scaled = value => mulDiv(Number(value), zero, number("TextHeight")(form));
    const css = devicePixels => `${(devicePixels / ratio).toFixed(6)}px`;
    // The form's font is at the display's density; a control's own is scaled with the window.
    const fontPixels = object => object === form || !fontOf(object).height ? formFont
                                                                            : scaled(Math.abs(Number(fontOf(object).height)));
    const [formWidth, formHeight] = [scaled(form.value("ClientWidth")), scaled(form.value("ClientHeight"))];
    const rules = [`.vcl-first-frame{visibility:visible}`,
                   `.vcl-first-frame-form{width:${css(formWidth)};height:${css(formHeight)};font-size:${css(fontPixels(form))}}`];
    elements.forEach((c, i) => {
        const pixels = fontPixels(c);
        let [left, top, width, height] = ["Left", "Top", "Width", "Height"].map(name => scaled(c.value(name)));
        let line = "";
        if (c.kind === "TStaticText") {
            // Sized to its line and docked at the bottom, as the program sizes and docks it.
            height = fontBox(pixels) + 1;
            [left, top, width] = [0, formHeight - height, formWidth];
            line = `;line-height:${css(fontBox(pixels))}`;
        }
        rules.push(`.vcl-first-frame-${i}{left:${css(left)};top:${css(top)};width:${css(width)};height:${css(height)};` +
                   `font-size:${css(pixels)}${line}}`);
    });
    return rules.join("");
}

function control(c, i) {
    const place = `position:absolute;box-sizing:border-box;margin:0;${cssFont(fontOf(c))}`;
    const own = `class="vcl-first-frame-${i}" tabindex="-1"${c.value("Visible") === "False" ? " hidden" : ""}`;
    if (c.kind === "TMemo")
        return `<textarea wrap="soft" spellcheck="false" ${own} ${style(`${place}background:${colour(c.value("Color"), "rgb(255,255,255)")};` +
               "border:1px solid #7a7a7a;padding:2px;resize:none;overflow:hidden")}>\n${escape(c.text)}</textarea>`;
    if (c.kind === "TButton")
        return `<button type="button" ${own} ${style(`${place}padding:0`)}>${escape(c.text)}</button>`;
    const address = c.text.match(/https?:\/\/\S+/)?.[0];
    const css = `${place}display:block;white-space:nowrap;overflow:hidden;text-align:center;`;
    return address ? `<a href="${escape(address)}" target="_blank" rel="noopener noreferrer" ${own} ${style(`${css}cursor:pointer`)}>${escape(c.text)}</a>`
                   : `<div ${own} ${style(css)}>${escape(c.text)}</div>`;
}

// Drawn at the ratios of common screens and phones; at any other, the frame keeps its room
// unseen and the program draws the window.
const ratios = [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4];
const sheet = "<style>.vcl-first-frame{visibility:hidden}" +
              ratios.map(ratio => `@media (resolution:${ratio}dppx){${layout(ratio)}}`).join("") + "</style>";
const frame = `${sheet}<div class="vcl-window vcl-first-frame"><h1 class="vcl-caption">${escape(form.text)}</h1>` +
              `<div class="vcl-first-frame-form" ${style("position:relative;overflow:hidden;flex:none;" +
                            `background:${colour(form.value("Color"), systemColours.clBtnFace)};${cssFont(fontOf(form))}`)}>` +
              elements.map(control).join("") + "</div></div>";
const page = fs.readFileSync(pagePath, "utf8");
if (!page.includes("<!-- first frame -->"))
    throw new Error(`${pagePath} has no place for the first frame`);
fs.writeFileSync(outputPath, page.replace("<!-- first frame -->", frame));
