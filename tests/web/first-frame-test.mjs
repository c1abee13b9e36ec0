// The first frame that the build writes into a page, read without a browser: each component
// of the window description, as the program's reader gives it, has its element, with its tag,
// text and link, and the frame's layouts put each where the scaling rule does at each density;
// and at every device pixel ratio from 0.5 to 4, in steps of 0.01, the page's own script
// places the frame by the layout of the density the program has there:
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
const vclPageScript = new vm.Script(fs.readFileSync(vclPage, "utf8"), { filename: vclPage });

const decode = text => text.replace(/&#(\d+);/g, (_, code) => String.fromCharCode(Number(code)));

// The frame's elements by name: tag, attributes and text; and its layouts.
function frameOf(page) {
    const html = fs.readFileSync(page, "utf8");
    const frame = html.match(/<div class="vcl-window vcl-first-frame" data-vcl-layouts='([^']*)'(?: data-vcl-focus="(\w+)")?>(.*?)<\/div><\/div>/s);
    assert.ok(frame, `${page} has no first frame`);
    const elements = {};
    for (const [, tag, name, attributes, inner] of frame[3].matchAll(/<(\w+) data-vcl-name="(\w+)"([^>]*)>([^<]*)/g))
        elements[name] = { tag, attributes: decode(attributes), text: decode(tag === "textarea" ? inner.replace(/^\n/, "") : inner) };
    const caption = decode(frame[3].match(/<h1 class="vcl-caption">([^<]*)<\/h1>/)[1]);
    return { elements, caption, layouts: decode(frame[1]), written: JSON.parse(decode(frame[1])), focused: frame[2] };
}

// The frame as the page's script places it at a device pixel ratio, in a document of no
// browser that holds the frame's elements and draws its fonts as the frame was written for;
// each element's geometry, in device pixels, by name; and the program's density there.
function placedAt(ratio, layouts, fonts, names) {
    const placed = {}, frameClasses = new Set();
    const element = name => ({
        style: {
            getPropertyValue: () => "",
            setProperty: (property, value) => {
                const index = ["left", "top", "width", "height", "font-size", "line-height"].indexOf(property);
                assert.ok(index >= 0 && value.endsWith("px"), `${name}'s ${property}: ${value}`);
                (placed[name] ??= [0, 0, 0, 0, 0, 0])[index] = Math.round(parseFloat(value) * ratio);
            },
        },
    });
    const frame = {
        getAttribute: attribute => attribute === "data-vcl-layouts" ? layouts : null,
        querySelectorAll: () => [],
        querySelector: selector => {
            const name = selector.match(/^\[data-vcl-name="(\w+)"\]$/)?.[1];
            assert.ok(names.includes(name), `the page asks for ${selector}`);
            return element(name);
        },
        classList: { add: name => frameClasses.add(name) },
    };
    const canvas = {
        font: "",
        measureText() {
            const family = JSON.parse(this.font.match(/px ("[^"]*")/)[1]);
            const font = fonts.find(f => f.family === family && f.bold === this.font.includes("bold ") &&
                                         f.italic === this.font.startsWith("italic "));
            return { fontBoundingBoxAscent: font.ascent * 1000, fontBoundingBoxDescent: font.descent * 1000 };
        },
    };
    const document = {
        querySelector: selector => selector === "[data-vcl-layouts]" ? frame : null,
        createElement: tag => (assert.equal(tag, "canvas"), { getContext: () => canvas }),
    };
    const context = vm.createContext({ window: { devicePixelRatio: ratio }, document });
    vclPageScript.runInContext(context);
    assert.ok(frameClasses.has("vcl-placed"), `the frame is not placed at a ratio of ${ratio}`);
    return { geometry: placed, pixelsPerInch: vm.runInContext("VclPage.pixelsPerInch(VclPage.ratio())", context) };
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

const densities = [48, 72, 96, 120, 144, 168, 192, 240, 288, 384];
let failures = 0;
for (let i = 0; i < pairs.length; i += 2) {
    const [page, descriptionFile] = [pairs[i], pairs[i + 1]];
    const name = path.basename(page);
    try {
        const form = describe(descriptionFile);
        const { elements, caption, layouts, written, focused } = frameOf(page);
        const stored = (component, property) => component.properties[property];
        assert.equal(caption, stored(form, "Caption"), "the window's caption");

        // Every density a page may have is laid out once, in order.
        const covered = written.layouts.flatMap(l => Array.from({ length: l.to - l.from + 1 }, (_, k) => l.from + k));
        assert.deepEqual(covered, Array.from({ length: 384 - 48 + 1 }, (_, k) => 48 + k), "the densities laid out");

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

        for (const ppi of densities)
            expectLaidOut(form, written.layouts.find(l => l.from <= ppi && ppi <= l.to).geometry, ppi, `at ${ppi} ppi`);
        // The page's script, at every ratio it can meet, places the frame by the layout of
        // the density the program has there.
        const names = [form.name, ...form.children.map(control => control.name)];
        for (let hundredths = 50; hundredths <= 400; hundredths++) {
            const ratio = hundredths / 100;
            const { geometry, pixelsPerInch } = placedAt(ratio, layouts, written.fonts, names);
            expectLaidOut(form, geometry, pixelsPerInch, `placed at a ratio of ${ratio} (${pixelsPerInch} ppi)`);
        }
        console.log(`ok: ${name}`);
    } catch (error) {
        failures++;
        console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
    }
}
console.log(`${pairs.length / 2 - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
