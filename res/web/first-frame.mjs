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
// The form's font at 96 dpi, and the height of its "0", by which the window is scaled.
const formFontPixels = mulDiv(Math.abs(Number(form.value("Font.Height"))), 96, Number(form.value("PixelsPerInch")));
const zero = fontBox(formFontPixels);
const textHeight = Number(form.value("TextHeight"));
const scaled = value => mulDiv(Number(value), zero, textHeight);
const px = value => `${value}px`;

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

function font(object, inherited) {
    const height = object.value("Font.Height");
    const pixels = height ? scaled(Math.abs(Number(height))) : inherited.pixels;
    const style = object.value("Font.Style") ?? "[]";
    const name = object.value("Font.Name");
    return { pixels, family: name ? name.slice(1, -1).replaceAll("''", "'") : inherited.family,
             bold: style.includes("fsBold"), underline: style.includes("fsUnderline"),
             colour: colour(object.value("Font.Color"), inherited.colour) };
}
// The stored family, then Arial's metric twin, then any sans-serif, as the program asks.
const cssFont = f => `font:${f.bold ? "bold " : ""}${px(f.pixels)} ${JSON.stringify(f.family)}, "Liberation Sans", sans-serif;` +
                     `color:${f.colour};text-decoration:${f.underline ? "underline" : "none"};`;

const formWidth = scaled(form.value("ClientWidth")), formHeight = scaled(form.value("ClientHeight"));
const formFont = font(form, { pixels: formFontPixels, family: "Arial", colour: "rgb(0,0,0)" });

function control(c) {
    const f = font(c, formFont);
    let [left, top, width, height] = ["Left", "Top", "Width", "Height"].map(name => scaled(c.value(name)));
    if (c.kind === "TStaticText") {
        // Sized to its line and docked at the bottom, as the program sizes and docks it.
        height = fontBox(f.pixels) + 1;
        [left, top, width] = [0, formHeight - height, formWidth];
    }
    const place = `position:absolute;box-sizing:border-box;margin:0;left:${px(left)};top:${px(top)};` +
                  `width:${px(width)};height:${px(height)};`;
    const hidden = c.value("Visible") === "False" ? " hidden" : "";
    if (c.kind === "TMemo")
        return `<textarea readonly tabindex="-1" ${style(`${place}${cssFont(f)}background:${colour(c.value("Color"), "rgb(255,255,255)")};` +
               "border:1px solid #7a7a7a;padding:2px;resize:none;overflow:hidden")}${hidden}>\n${escape(c.text)}</textarea>`;
    if (c.kind === "TButton")
        return `<button type="button" tabindex="-1" ${style(`${place}${cssFont(f)}padding:0`)}${hidden}>${escape(c.text)}</button>`;
    const address = c.text.match(/https?:\/\/\S+/)?.[0];
    const css = `${place}${cssFont(f)}display:block;white-space:nowrap;overflow:hidden;line-height:${px(fontBox(f.pixels))};` +
                `text-align:center;`;
    return address ? `<a href="${escape(address)}" target="_blank" rel="noopener noreferrer" tabindex="-1" ${style(`${css}cursor:pointer`)}${hidden}>${escape(c.text)}</a>`
                   : `<div ${style(css)}${hidden}>${escape(c.text)}</div>`;
}

// In the order the program makes the window's elements: its tab order, the links after it.
const isLink = c => c.kind === "TStaticText" && /https?:\/\//.test(c.text);
const inTabOrder = list => [...list].sort((a, b) => isLink(a) - isLink(b) ||
                                                    Number(a.value("TabOrder") ?? 0) - Number(b.value("TabOrder") ?? 0));

const frame = `<div class="vcl-window vcl-first-frame"><h1 class="vcl-caption">${escape(form.text)}</h1>` +
              `<div ${style(`position:relative;overflow:hidden;flex:none;width:${px(formWidth)};height:${px(formHeight)};` +
                            `background:${colour(form.value("Color"), systemColours.clBtnFace)};${cssFont(formFont)}`)}>` +
              inTabOrder(controls.filter(c => c.kind)).map(control).join("") + "</div></div>";
const page = fs.readFileSync(pagePath, "utf8");
if (!page.includes("<!-- first frame -->"))
    throw new Error(`${pagePath} has no place for the first frame`);
fs.writeFileSync(outputPath, page.replace("<!-- first frame -->", frame));
