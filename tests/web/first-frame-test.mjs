// The first frame that the build writes into a page, read without a browser: each component
// of the window description, as the program's reader gives it, has its element, with its tag,
// text and link, and the frame's layouts put each where the scaling rule does at each density:
//
//   node first-frame-test.mjs DESCRIBE_WINDOW PAGE DESCRIPTION [PAGE DESCRIPTION]...
//
// DESCRIBE_WINDOW is the build's describe-window.js; each PAGE is a page written with the
// first frame of the program built with DESCRIPTION.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { mulDiv, zeroHeight } from "./scaling-rule.mjs";

const [reader, ...pairs] = process.argv.slice(2);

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
    return { elements, caption, written: JSON.parse(decode(frame[1])), focused: frame[2] };
}

// The description as the program reads it.
const describe = file => JSON.parse(execFileSync(process.execPath, [reader, file], { encoding: "utf8" }));

const densities = [48, 72, 96, 120, 144, 168, 192, 240, 288, 384];
let failures = 0;
for (let i = 0; i < pairs.length; i += 2) {
    const [page, descriptionFile] = [pairs[i], pairs[i + 1]];
    const name = path.basename(page);
    try {
        const form = describe(descriptionFile);
        const { elements, caption, written, focused } = frameOf(page);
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

        for (const ppi of densities) {
            const layout = written.layouts.find(l => l.from <= ppi && ppi <= l.to).geometry;
            const formFont = mulDiv(-stored(form, "Font.Height"), ppi, stored(form, "PixelsPerInch"));
            const zero = zeroHeight(formFont);
            const scaled = value => mulDiv(value, zero, stored(form, "TextHeight"));
            const [width, height] = [scaled(stored(form, "ClientWidth")), scaled(stored(form, "ClientHeight"))];
            assert.deepEqual(layout[form.name].slice(2, 5), [width, height, formFont], `${form.name} at ${ppi} ppi`);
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
                assert.deepEqual(layout[control.name].slice(0, 4), bounds, `${control.name}'s place at ${ppi} ppi`);
                // A memo's font is made smaller where its lines would not fit, never larger.
                const font = layout[control.name][4];
                assert.ok(control.class === "TMemo" ? font <= fontPixels && font > 0 : font === fontPixels,
                          `${control.name}'s font at ${ppi} ppi is ${font} pixels, scaled ${fontPixels}`);
            }
        }
        console.log(`ok: ${name}`);
    } catch (error) {
        failures++;
        console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
    }
}
console.log(`${pairs.length / 2 - failures} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
