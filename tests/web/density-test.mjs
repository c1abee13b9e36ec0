// The page's window follows a change of the page's density after start, as it would be laid
// out had it loaded there, in Chromium or Firefox, whose density the test changes through
// puppeteer as a zoom does, the screen's device pixels staying (Chromium's emulation of a new
// ratio alone, the page's size in CSS pixels the same, tells the page of no change):
//
//   node density-test.mjs ENGINE BUILD_DIR SCREENSHOTS DESCRIPTION
//
// BUILD_DIR is build/web, whose site/ holds the page as installed for a host; DESCRIPTION the
// program's window description.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { checks, launch, serve } from "./browsers.mjs";
import { mulDiv, zeroHeight } from "./scaling-rule.mjs";

const [engine, buildDir, shotsRoot, descriptionFile] = process.argv.slice(2);
const shotsDir = path.join(shotsRoot, engine);
fs.mkdirSync(shotsDir, { recursive: true });

const description = JSON.parse(execFileSync(process.execPath,
    [path.join(buildDir, "tools", "describe-window.js"), descriptionFile], { encoding: "utf8" }));
const component = name => (name === description.name ? description : description.children.find(c => c.name === name));
const stored = (name, property) => component(name).properties[property];

// A stored length at a ratio: by "0"'s height in the form's font at the ratio's density over
// the stored text height.
function byTheRule(value, ratio) {
    const fontPixels = mulDiv(-stored("Form1", "Font.Height"), Math.round(96 * ratio), stored("Form1", "PixelsPerInch"));
    return mulDiv(value, zeroHeight(fontPixels), stored("Form1", "TextHeight"));
}

const siteDir = path.join(buildDir, "site");
const server = await serve(address => path.join(siteDir, address.endsWith("/") ? "index.html" : path.basename(address)));
const browser = await launch(engine);
// The screen's size in device pixels; the page's viewport at a ratio, in CSS pixels, as a zoom
// leaves it.
const screen = { width: 1500, height: 1100 };
const viewportAt = ratio => ({ width: Math.round(screen.width / ratio), height: Math.round(screen.height / ratio) });
const started = tab => tab.waitFor(() => !!document.querySelector(".vcl-window:not(.vcl-first-frame) textarea"));
const formSelector = "main > .vcl-window > div";
// Each element of the window by name: its place in device pixels and its font's size.
const layout = tab => tab.evaluate(() => Object.fromEntries([...document.querySelectorAll("main [data-vcl-name]")]
    .map(e => {
        const r = e.getBoundingClientRect();
        return [e.dataset.vclName, [r.left, r.top, r.width, r.height, parseFloat(getComputedStyle(e).fontSize)]
            .map(v => Math.round(v * devicePixelRatio))];
    })));
// The form's client area and the button, in device pixels.
const measure = tab => tab.evaluate(selector => {
    const form = document.querySelector(selector).getBoundingClientRect();
    const button = document.querySelector("main button").getBoundingClientRect();
    const ratio = devicePixelRatio;
    return { ratio, form: [form.width * ratio, form.height * ratio],
             button: [button.left - form.left, button.top - form.top, button.width, button.height].map(v => v * ratio) };
}, formSelector);

const { check, failed } = checks();

// A tab on the page, at ratio 1, running the build that waits for its box by the engine's
// suspending of its stack, or, where the page is kept from seeing it, by Asyncify.
async function openPage(build) {
    const tab = await browser.newTab({ ...screen, scale: 1 });
    tab.errors = [];
    tab.page.on("pageerror", error => tab.errors.push(error.message));
    if (build === "Asyncify")
        await tab.page.evaluateOnNewDocument(() => {
            delete WebAssembly.Suspending;
            delete WebAssembly.promising;
        });
    await tab.goto(`${server.origin}/`);
    await started(tab);
    const modules = await tab.evaluate(() => performance.getEntriesByType("resource").map(e => e.name)
                                                      .filter(name => name.endsWith(".wasm")));
    // The markup asks for the build that waits by the engine; the loader, where the engine
    // has not its way, for the other as well.
    assert.equal(modules.length, build === "Asyncify" ? 2 : 1, `the modules asked for: ${modules}`);
    assert.equal(modules.at(-1).includes(".asyncify."), build === "Asyncify", `${build} runs ${modules.at(-1)}`);
    return tab;
}

// Sets the page's ratio, and waits until the window is as wide as the rule makes it there.
async function changeRatio(tab, ratio) {
    await tab.page.setViewport({ ...viewportAt(ratio), deviceScaleFactor: ratio });
    await tab.waitFor((selector, width) => {
        const form = document.querySelector(selector);
        return Math.round(form.getBoundingClientRect().width * devicePixelRatio) === width;
    }, formSelector, byTheRule(stored("Form1", "ClientWidth"), ratio)).catch(() => {});
}

async function checkByTheRule(tab, ratio) {
    const seen = await measure(tab);
    assert.equal(seen.ratio, ratio);
    assert.deepEqual(seen.form.map(Math.round), ["ClientWidth", "ClientHeight"].map(p => byTheRule(stored("Form1", p), ratio)),
                     "the client area by the rule");
    const button = ["Left", "Top", "Width", "Height"].map(p => byTheRule(stored("SolveBtn", p), ratio));
    seen.button.forEach((value, i) => assert.ok(Math.abs(value - button[i]) < 1,
        `the button's ${["left", "top", "width", "height"][i]} is ${value}, ${button[i]} by the rule`));
    console.log(`  the client area is ${seen.form.join(" × ")} device pixels`);
}

try {
    const suspends = await (async () => {
        const probe = await browser.newTab({ ...screen, scale: 1 });
        await probe.goto(`${server.origin}/`);
        const suspends = await probe.evaluate(() => typeof WebAssembly.Suspending === "function");
        await probe.close();
        return suspends;
    })();
    for (const build of suspends ? ["JSPI", "Asyncify"] : ["Asyncify"]) {
        const tab = await openPage(build);
        for (const ratio of [1, 1.5, 1.75, 2, 1]) {
            await check(`${build}: at ${ratio}x after start, as loaded there`, async () => {
                await changeRatio(tab, ratio);
                await checkByTheRule(tab, ratio);
                const loaded = await browser.newTab({ ...viewportAt(ratio), scale: ratio });
                await loaded.goto(`${server.origin}/`);
                await started(loaded);
                assert.deepEqual(await layout(tab), await layout(loaded), "as laid out by a page loaded at that ratio");
                await loaded.close();
                await tab.screenshot(path.join(shotsDir, `density-${build}-${ratio}x-after-start.png`));
            });
        }
        await check(`${build}: a change while the box is up, the answer shown after it`, async () => {
            await tab.evaluate(() => document.querySelector("main button").click());
            await tab.waitFor(() => !!document.querySelector("dialog[open]"));
            await changeRatio(tab, 1.5);
            await checkByTheRule(tab, 1.5);
            await tab.evaluate(() => document.querySelector("dialog[open] button").click());
            await tab.waitFor(() => !document.querySelector("dialog[open]") && !document.querySelectorAll("main textarea")[1].hidden);
            assert.equal(await tab.evaluate(() => document.querySelectorAll("main textarea")[1].value),
                         stored("Memo2", "Lines.Strings").join("\n"));
            await changeRatio(tab, 2);
            await checkByTheRule(tab, 2);
            await tab.screenshot(path.join(shotsDir, `density-${build}-after-the-box.png`));
        });
        await check(`${build}: no errors on the page`, () => assert.deepEqual(tab.errors, []));
        await tab.close();
    }
} finally {
    await browser.close();
    server.close();
}
console.log(failed() ? `${failed()} failed` : "every density followed");
process.exit(failed() ? 1 : 0);
