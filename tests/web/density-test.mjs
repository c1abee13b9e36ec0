// The page's window follows a change of the page's density after start, as it would be laid
// out had it loaded there, in Chromium, whose density the test changes through its protocol as
// a zoom does, the screen's device pixels staying (Chromium tells a page of a change of its
// ratio alone only when it moves to another screen):
//
//   node density-test.mjs BUILD_DIR SCREENSHOTS DESCRIPTION PYTHON FONT
//
// BUILD_DIR is build/web, whose site/ holds the page as installed for a host; DESCRIPTION the
// program's window description; PYTHON a Python with fontTools, through which the test reads
// the box of FONT, the file of Liberation Sans that the window's "Arial" is drawn in.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launch, serve } from "./browsers.mjs";

const [buildDir, shotsRoot, descriptionFile, python, fontFile] = process.argv.slice(2);
const shotsDir = path.join(shotsRoot, "chromium");
fs.mkdirSync(shotsDir, { recursive: true });

const description = JSON.parse(execFileSync(process.execPath,
    [path.join(buildDir, "tools", "describe-window.js"), descriptionFile], { encoding: "utf8" }));
const component = name => (name === description.name ? description : description.children.find(c => c.name === name));
const stored = (name, property) => component(name).properties[property];

// Windows' MulDiv, for the positive values here: the nearest integer, halves up.
const mulDiv = (value, numerator, denominator) => Math.floor((value * numerator * 2 + denominator) / (2 * denominator));
// The height of "0" in the font at so many pixels: its ascent and descent (hhea's, over its em),
// each rounded to whole pixels.
const [em, ascender, descender] = JSON.parse(execFileSync(python, ["-c",
    "import json, sys; from fontTools.ttLib import TTFont; f = TTFont(sys.argv[1]); " +
    "print(json.dumps([f['head'].unitsPerEm, f['hhea'].ascent, -f['hhea'].descent]))", fontFile],
    { encoding: "utf8" }));
const zeroHeight = pixels => Math.round(ascender * pixels / em) + Math.round(descender * pixels / em);
// A stored length at a ratio: by "0"'s height in the form's font at the ratio's density over
// the stored text height.
function byTheRule(value, ratio) {
    const fontPixels = mulDiv(-stored("Form1", "Font.Height"), Math.round(96 * ratio), stored("Form1", "PixelsPerInch"));
    return mulDiv(value, zeroHeight(fontPixels), stored("Form1", "TextHeight"));
}

const siteDir = path.join(buildDir, "site");
const server = await serve(address => path.join(siteDir, address.endsWith("/") ? "index.html" : path.basename(address)));
const browser = await launch("chromium");
// The screen's size in device pixels.
const screen = { width: 1500, height: 1100 };
const tab = await browser.newTab({ ...screen, scale: 1 });
const protocol = await tab.page.createCDPSession();
const errors = [];
tab.page.on("pageerror", error => errors.push(error.message));
let failures = 0;
try {
    const started = tab => tab.waitFor(() => !!document.querySelector(".vcl-window:not(.vcl-first-frame) textarea"));
    await tab.goto(`${server.origin}/`);
    await started(tab);
    // Each element of the window by name: its place in device pixels and its font's size.
    const layout = tab => tab.evaluate(() => Object.fromEntries([...document.querySelectorAll("main [data-vcl-name]")]
        .map(e => {
            const r = e.getBoundingClientRect();
            return [e.dataset.vclName, [r.left, r.top, r.width, r.height, parseFloat(getComputedStyle(e).fontSize)]
                .map(v => Math.round(v * devicePixelRatio))];
        })));
    // The form's client area and the button, in device pixels.
    const measure = () => tab.evaluate(() => {
        const form = document.querySelector("main > .vcl-window > div").getBoundingClientRect();
        const button = document.querySelector("main button").getBoundingClientRect();
        const ratio = devicePixelRatio;
        return { ratio, form: [form.width * ratio, form.height * ratio],
                 button: [button.left - form.left, button.top - form.top, button.width, button.height].map(v => v * ratio) };
    });
    for (const ratio of [1, 1.5, 2, 1]) {
        const name = `at ${ratio}x after start`;
        console.log(`-- ${name}`);
        try {
            await protocol.send("Emulation.setDeviceMetricsOverride", {
                width: Math.round(screen.width / ratio), height: Math.round(screen.height / ratio),
                deviceScaleFactor: ratio, mobile: false });
            const width = byTheRule(stored("Form1", "ClientWidth"), ratio);
            // The page hears of the change once the browser has applied it.
            await tab.waitFor(width => {
                const form = document.querySelector("main > .vcl-window > div");
                return Math.round(form.getBoundingClientRect().width * devicePixelRatio) === width;
            }, width).catch(() => {});
            const seen = await measure();
            assert.equal(seen.ratio, ratio);
            assert.deepEqual(seen.form.map(Math.round), [width, byTheRule(stored("Form1", "ClientHeight"), ratio)],
                             "the client area by the rule");
            const button = ["Left", "Top", "Width", "Height"].map(p => byTheRule(stored("SolveBtn", p), ratio));
            seen.button.forEach((value, i) => assert.ok(Math.abs(value - button[i]) < 1,
                `the button's ${["left", "top", "width", "height"][i]} is ${value}, ${button[i]} by the rule`));
            console.log(`  the client area is ${seen.form.join(" × ")} device pixels`);
            const loaded = await browser.newTab({ width: Math.round(screen.width / ratio),
                                                  height: Math.round(screen.height / ratio), scale: ratio });
            await loaded.goto(`${server.origin}/`);
            await started(loaded);
            assert.deepEqual(await layout(tab), await layout(loaded), "as laid out by a page loaded at that ratio");
            await loaded.close();
            await tab.screenshot(path.join(shotsDir, `density-${ratio}x-after-start.png`));
            console.log(`ok: ${name}`);
        } catch (error) {
            failures++;
            console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
        }
    }
    if (errors.length) {
        failures++;
        console.log(`FAILED: the page's errors\n  ${errors.join("\n  ")}`);
    }
} finally {
    await browser.close();
    server.close();
}
console.log(failures ? `${failures} check(s) failed` : "every density followed");
process.exit(failures ? 1 : 0);
