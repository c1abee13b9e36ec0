// The first frame that the build writes into a page and its style sheet, read without a
// browser: each component of the window description, as the program's reader gives it, has its
// element, with its tag, text and link; and at every device pixel ratio from 0.5 to 4, in steps
// of 0.01, the frame's style sheet shows it and puts each element where the scaling rule does at
// the density that the program has there (the page's own VclPage.pixelsPerInch), in CSS pixels
// that are exactly its device pixels at the ratios of screens and zooms, and nearly elsewhere;
// outside those ratios it shows none:
//
//   node first-frame-test.mjs DESCRIBE_WINDOW VCL_PAGE PAGE DESCRIPTION [PAGE DESCRIPTION]...
//
// DESCRIBE_WINDOW is the build's describe-window.js, VCL_PAGE the page's VclPage.js; each PAGE
// is a page written with the first frame of the program built with DESCRIPTION.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { mulDiv, zeroHeight } from "./scaling-rule.mjs";

const [reader, vclPage, ...pairs] = process.argv.slice(2);
const vclPageContext = vm.createContext({});
vm.runInContext(fs.readFileSync(vclPage, "utf8"), vclPageContext, { filename: vclPage });
const pixelsPerInch = ratio => vm.runInContext(`VclPage.pixelsPerInch(${ratio})`, vclPageContext);

const decode = text => text.replace(/&#(\d+);/g, (_, code) => String.fromCharCode(Number(code)));

// The frame's elements by name: tag, attributes and text; what it measured; and its style
// sheet, as the page links to it.
function frameOf(page) {
    const html = fs.readFileSync(page, "utf8");
    const frame = html.match(/<div class="vcl-window vcl-first-frame" data-vcl-measured='([^']*)'(?: data-vcl-focus="(\w+)")?>(.*?)<\/div><\/div>/s);
    assert.ok(frame, `${page} has no first frame`);
    assert.doesNotMatch(frame[3], / style=/, "the frame's markup has no style attribute, which a strict policy forbids");
    const elements = {};
    for (const [, tag, name, attributes, inner] of frame[3].matchAll(/<(\w+) data-vcl-name="(\w+)"([^>]*)>([^<]*)/g))
        elements[name] = { tag, attributes: decode(attributes), text: decode(tag === "textarea" ? inner.replace(/^\n/, "") : inner) };
    const caption = decode(frame[3].match(/<h1 class="vcl-caption">([^<]*)<\/h1>/)[1]);
    const sheets = [...html.matchAll(/<link rel="stylesheet" href="([^"]+)">/g)].map(link => link[1]);
    const sheet = sheets.find(name => name.endsWith("-first-frame.css"));
    assert.ok(sheet, `the page links to no first frame's style sheet: ${sheets}`);
    assert.ok(html.indexOf(sheet) < html.indexOf("</head>"), "the frame's style sheet is linked from the head");
    return { elements, caption, measured: JSON.parse(decode(frame[1])), focused: frame[2],
             sheet: parseSheet(fs.readFileSync(path.join(path.dirname(page), sheet), "utf8")) };
}

// A style sheet as nested blocks: each a prelude (a selector or an at-rule's) and either its
// declarations or the blocks inside it.
function parseSheet(text) {
    text = text.replace(/\/\*.*?\*\//gs, "");
    let at = 0;
    function blocks() {
        const list = [];
        for (;;) {
            const open = text.indexOf("{", at), close = text.indexOf("}", at);
            if (close >= 0 && (open < 0 || close < open)) {
                assert.equal(text.slice(at, close).trim(), "", "text outside any rule");
                at = close + 1;
                return list;
            }
            if (open < 0) {
                assert.equal(text.slice(at).trim(), "", "text outside any rule");
                return list;
            }
            const prelude = text.slice(at, open).trim();
            at = open + 1;
            if (prelude.startsWith("@")) {
                list.push({ prelude, blocks: blocks() });
            } else {
                const end = text.indexOf("}", at);
                const declarations = text.slice(at, end).split(";").filter(d => d.trim()).map(d => {
                    const colon = d.indexOf(":");
                    return [d.slice(0, colon).trim(), d.slice(colon + 1).trim()];
                });
                list.push({ prelude, declarations });
                at = end + 1;
            }
        }
    }
    return blocks();
}

// Whether a media query that the frame's sheet may hold matches a page at a ratio where
// scripts run.
function matches(query, ratio) {
    const dpi = ratio * 96;
    return query.replace(/^@media\s*/, "").split(/\s+and\s+/).every(feature => {
        feature = feature.replace(/\s+/g, "");
        let m;
        if (feature === "(scripting:enabled)")
            return true;
        if ((m = feature.match(/^\(resolution>=([\d.]+)dpi\)$/)))
            return dpi >= Number(m[1]);
        if ((m = feature.match(/^\(([\d.]+)dpi<=resolution<([\d.]+)dpi\)$/)))
            return Number(m[1]) <= dpi && dpi < Number(m[2]);
        throw new Error(`the frame's sheet asks for ${feature}, which this test cannot tell`);
    });
}

// The frame as its style sheet places it at a device pixel ratio: whether it is shown, each
// element's geometry by name, in device pixels, and the most by which any length in CSS pixels
// there is off its device pixels, over their number.
function placedAt(sheet, ratio) {
    const custom = {}, rules = [];
    let shown = false;
    (function apply(blocks) {
        for (const block of blocks) {
            if (block.blocks) {
                if (matches(block.prelude, ratio))
                    apply(block.blocks);
            } else if (block.prelude === "html") {
                for (const [name, value] of block.declarations) {
                    assert.ok(name.startsWith("--"), `the sheet sets the page's ${name}`);
                    custom[name] = Number(value);
                }
            } else if (block.prelude === ".vcl-first-frame") {
                assert.deepEqual(block.declarations, [["display", "block"]]);
                shown = true;
            } else {
                const name = block.prelude.match(/^\.vcl-first-frame \[data-vcl-name="(\w+)"\]$/)?.[1];
                assert.ok(name, `the sheet styles ${block.prelude}, not the frame's element`);
                rules.push([name, block.declarations]);
            }
        }
    })(sheet);
    const geometry = {};
    let off = 0;
    for (const [name, declarations] of rules) {
        geometry[name] = [0, 0, 0, 0, 0, 0];
        for (const [property, value] of declarations) {
            const index = ["left", "top", "width", "height", "font-size", "line-height"].indexOf(property);
            if (index < 0)
                continue;
            const m = value.match(/^calc\(var\((--\w+)\)\*96px\/var\(--dpi\)\)$/);
            assert.ok(m, `${name}'s ${property} is ${value}`);
            const devicePixels = custom[m[1]];
            geometry[name][index] = devicePixels;
            off = Math.max(off, Math.abs(devicePixels * 96 / custom["--dpi"] * ratio - devicePixels) / Math.max(1, devicePixels));
        }
    }
    return { shown, geometry, off };
}

// The description as the program reads it.
const describe = file => JSON.parse(execFileSync(process.execPath, [reader, file], { encoding: "utf8" }));

// Checks a layout of the frame's, each element's geometry by name, against the scaling rule
// at a density.
function expectLaidOut(form, layout, ppi, what) {
    const stored = (component, property) => component.properties[property];
    const formFont = mulDiv(-stored(form, "Font.Height"), ppi, stored(form, "PixelsPerInch"));
    const zero = zeroHeight(formFont);
    const scaled = value => mulDiv(value, zero, stored(form, "TextHeight"));
    const [width, height] = [scaled(stored(form, "ClientWidth")), scaled(stored(form, "ClientHeight"))];
    assert.deepEqual(layout[form.name].slice(2, 5), [width, height, formFont], `${form.name} ${what}`);
    for (const control of form.children) {
        const own = stored(control, "Font.Height");
        const fontPixels = own === undefined ? formFont : scaled(-own);
        let bounds = ["Left", "Top", "Width", "Height"].map(p => scaled(stored(control, p)));
        if (control.class === "TStaticText") {
            // As high as a line of its text, and a row below it; docked at the bottom.
            bounds[3] = zeroHeight(fontPixels) + 1;
            if (stored(control, "Align")?.identifier === "alBottom")
                bounds = [0, height - bounds[3], width, bounds[3]];
        }
        assert.deepEqual(layout[control.name].slice(0, 4), bounds, `${control.name}'s place ${what}`);
        // A memo's font is made smaller where its lines would not fit, never larger.
        const font = layout[control.name][4];
        assert.ok(control.class === "TMemo" ? font <= fontPixels && font > 0 : font === fontPixels,
                  `${control.name}'s font ${what} is ${font} pixels, scaled ${fontPixels}`);
    }
}

let failures = 0;
for (let i = 0; i < pairs.length; i += 2) {
    const [page, descriptionFile] = [pairs[i], pairs[i + 1]];
    const name = path.basename(page);
    try {
        const form = describe(descriptionFile);
        const { elements, caption, measured, focused, sheet } = frameOf(page);
        const stored = (component, property) => component.properties[property];
        assert.equal(caption, stored(form, "Caption"), "the window's caption");

        // The texts' widths that the frame was laid out by, and the fonts it measured them in,
        // for the page to tell whether the device draws with those.
        assert.ok(measured.fonts.some(font => font.family === stored(form, "Font.Name")), "the form's font is measured");
        const memos = form.children.filter(c => c.class === "TMemo").flatMap(c => stored(c, "Lines.Strings")).join(" ");
        assert.ok(measured.widths.length > 0, "no text's width is kept");
        for (const [family, bold, italic, text, width] of measured.widths)
            assert.ok(measured.fonts.some(f => f.family === family && f.bold === bold && f.italic === italic) && width > 0 &&
                      text.split(/\s+/).every(word => memos.includes(word) || form.children.some(c => stored(c, "Caption")?.includes(word))),
                      `${text} in ${family}: ${width}`);

        for (const control of form.children) {
            const element = elements[control.name];
            assert.ok(element, `${control.name} has an element`);
            const captionText = stored(control, "Caption");
            const address = stored(control, "OnClick") ? captionText?.match(/https?:\/\/[^ ]+/)?.[0] : undefined;
            const tag = { TMemo: "textarea", TButton: "button", TStaticText: address ? "a" : "div" }[control.class];
            assert.equal(element.tag, tag, `${control.name}'s element`);
            assert.equal(element.text, control.class === "TMemo" ? stored(control, "Lines.Strings").join("\n") : captionText,
                         `${control.name}'s text`);
            assert.equal(element.attributes.match(/ href="([^"]*)"/)?.[1], address, `${control.name}'s link`);
            assert.equal(/ hidden( |$)/.test(element.attributes), stored(control, "Visible") === false, `${control.name} hidden`);
        }

        // The frame gives the keyboard to a control of its own that takes it, as the window does.
        assert.ok(["textarea", "button"].includes(elements[focused]?.tag), `the frame focuses ${focused}`);

        // At every ratio it can meet, the frame is placed by the layout of the density that the
        // program has there; in CSS pixels that are exactly device pixels at the ratios that
        // screens' scales and zooms give, Chromium's and Firefox's (60 over a whole number), and
        // within a density's step elsewhere (Firefox's 90 %, 60/67, shares its density with
        // Chromium's 0.9, which the sheet takes); and shown at those ratios alone.
        const likely = [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4, 0.9, 1.1, 0.8, 1.375, 1.125, 60 / 55, 60 / 45, 60 / 50];
        for (let hundredths = 50; hundredths <= 400; hundredths++) {
            const ratio = hundredths / 100;
            const { shown, geometry, off } = placedAt(sheet, ratio);
            const ppi = pixelsPerInch(ratio);
            assert.ok(shown, `the frame is not shown at a ratio of ${ratio}`);
            expectLaidOut(form, geometry, ppi, `placed at a ratio of ${ratio} (${ppi} ppi)`);
            assert.ok(off <= 1 / ppi, `off by ${off} of a length at a ratio of ${ratio}`);
        }
        for (const ratio of likely) {
            const { geometry, off } = placedAt(sheet, ratio);
            expectLaidOut(form, geometry, pixelsPerInch(ratio), `placed at a ratio of ${ratio}`);
            assert.ok(off < 1e-4, `off by ${off} of a length at a ratio of ${ratio}, which screens and zooms give`);
        }
        for (const ratio of [0.25, 0.49, 4.01, 5])
            assert.equal(placedAt(sheet, ratio).shown, false, `the frame, laid out for no density there, is shown at ${ratio}`);
        console.log(`ok: ${name}`);
    } catch (error) {
        failures++;
        console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
    }
}
console.log(`${pairs.length / 2 - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
