// Drives the web page in one browser engine, through tests/web/browsers.mjs:
//
//   node page-test.mjs ENGINE BUILD_DIR SCREENSHOTS DESCRIPTION
//
// ENGINE is chromium, firefox or webkit. The build copies this script beside the packages it
// installs. BUILD_DIR is build/web: its site/ holds the page's files as installed for a host,
// and broken.html is the page of the program built with a faulty description. Serves both on
// 127.0.0.1, checks the page at the device pixel ratios the engine can be given, on a phone's
// width and zoomed, when it cannot load, and with axe; keeps a screenshot of each step in
// SCREENSHOTS/ENGINE. DESCRIPTION is the program's window description, whose texts and
// places the page must show.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { checks, click, launch, pause, serve } from "./browsers.mjs";
import { mulDiv, zeroHeight } from "./scaling-rule.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const [engine, buildDir, shotsRoot, descriptionFile] = process.argv.slice(2);
const shotsDir = path.join(shotsRoot, engine);
fs.mkdirSync(shotsDir, { recursive: true });
const shot = (tab, name) => tab.screenshot(path.join(shotsDir, `${name.replaceAll(" ", "-")}.png`));

const Answer = "Between 100 and 999 I counted 320 odd numbers with no repeated digits.";
// The description as the program reads it, from the build's describe-window.
const description = JSON.parse(execFileSync(process.execPath,
    [path.join(buildDir, "tools", "describe-window.js"), descriptionFile], { encoding: "utf8" }));
const component = name => name === description.name ? description : description.children.find(c => c.name === name);
const stored = (name, property) => component(name).properties[property];
const placeOf = name => ["Left", "Top", "Width", "Height"].map(property => stored(name, property));
const puzzleText = stored("Memo1", "Lines.Strings").join("\n");
const explanationText = stored("Memo2", "Lines.Strings").join("\n");
const formCaption = stored("Form1", "Caption");
const footerCaption = stored("StaticText1", "Caption");
const Address = footerCaption.match(/https?:\/\/\S+/)[0];

// The site at the top, and in any folder below (/games/quorvane/); the test pages under /test/
// (those of the description's variants in the build's test/, the others beside the program).
// In a path, /missing-module/ takes the module away, /missing-script/ the program's script,
// /missing-shared/ vcl-page.js, /no-scripts/ every script, /slow-module/ holds it back two seconds
// (times the slowness), longer than a test's steps on the first frame take, and /strict/
// sends the strict policy that docs/hosting.md gives a host to send.
const siteDir = path.join(buildDir, "site");
const policy = fs.readFileSync(path.join(buildDir, "content-security-policy"), "utf8").trim();
const server = await serve(address => {
    const name = address.endsWith("/") ? "index.html" : path.basename(address);
    const folders = address.includes("/test/") ? [path.join(buildDir, "test"), buildDir] : [siteDir];
    const file = folders.map(folder => path.join(folder, name)).find(fs.existsSync) ?? path.join(folders[0], name);
    // The service worker's own test is offline-test.mjs: here every visit is a first one.
    if (name === "service-worker.js")
        return null;
    if (address.includes("/missing-module/") && name.endsWith(".wasm"))
        return null;
    if (address.includes("/missing-script/") && /^Quorvane\..*js$/.test(name))
        return null;
    if (address.includes("/missing-shared/") && name.startsWith("vcl-page."))
        return null;
    if (address.includes("/no-scripts/") && name.endsWith(".js"))
        return null;
    if (address.includes("/slow-module/") && name.endsWith(".wasm"))
        return pause(2000).then(() => file);
    return file;
}, address => (address.startsWith("/strict/") ? { "Content-Security-Policy": policy } : {}));
const { origin } = server;

const browser = await launch(engine);
// MiniBrowser takes its device pixel ratio from GTK's scale, a whole number, when it starts:
// one browser a ratio.
const scales = engine === "webkit" ? [1, 2] : [1, 1.25, 1.5, 1.75, 2];
const browsers = new Map([[1, browser]]);
async function browserAt(scale) {
    if (engine !== "webkit")
        return browser;
    if (!browsers.has(scale))
        browsers.set(scale, await launch(engine, { env: { GDK_SCALE: String(scale) } }));
    return browsers.get(scale);
}
const { check, failed } = checks();

// A tab on the page, recording what the footer asks to open instead of opening it, and the
// page's uncaught errors.
async function openPage(file, scale, viewport = { width: 1500, height: 1100 }) {
    const tab = await (await browserAt(scale)).newTab({ ...viewport, scale });
    const started = Date.now();
    await tab.goto(file.includes(":") ? file : `${origin}/${file}`);
    await tab.evaluate(() => {
        window.opened = [];
        window.open = (...request) => { window.opened.push(request); return null; };
        window.errors = [];
        addEventListener("error", event => window.errors.push(event.message));
    });
    return { tab, started };
}
// The program's window, not the frame of it that the page draws before the program is up.
// The build of the program that this engine is to run: the one that waits by the engine's own
// suspending of the program's stack (JavaScript Promise Integration) where the engine has it,
// else the one that waits by Asyncify.
const { tab: probe } = await openPage("index.html", 1);
const suspends = await probe.evaluate(() => typeof WebAssembly.Suspending === "function" &&
                                            typeof WebAssembly.promising === "function");
await probe.close();
console.log(`  ${engine} ${suspends ? "suspends a program's stack itself" : "does not suspend a program's stack itself"}`);
const ownModule = (name, after = "") =>
    new RegExp(`${name}\\.${suspends ? "" : "asyncify\\."}([0-9a-f]+\\.)?wasm${after}`);
const waitForWindow = tab => tab.waitFor(() => {
    const memo = document.querySelector(".vcl-window:not(.vcl-first-frame) textarea");
    return !!memo && !memo.hidden && memo.offsetParent !== null;
});

// The form's client area, inside its window.
const formSelector = "main > .vcl-window > div";
const linkSelector = "main a[href]";
const buttonSelector = "main button";
const dialogOpen = tab => tab.evaluate(() => !!document.querySelector("dialog[open]"));
// The ids of the rules axe finds broken on the page as it is now.
async function axeViolations(tab) {
    await tab.evaluate(source => {
        if (typeof axe != "undefined")
            return;
        const script = document.createElement("script");
        script.textContent = source;
        document.head.append(script);
    }, axeSource);
    return tab.evaluate(async () => (await axe.run()).violations.map(v => `${v.id}: ${v.nodes.map(n => n.target).join(" ")}`));
}
const shown = (tab, selector) => tab.evaluate(selector => {
    const e = document.querySelector(selector);
    return !e.hidden && e.offsetParent !== null;
}, selector);
// A text area by its tag: its text content is the text it started with, not what it shows.
const active = tab => tab.evaluate(() => {
    const e = document.activeElement;
    return e.tagName === "TEXTAREA" ? e.tagName : e.textContent || e.tagName;
});

// Places in device pixels, at a ratio of the page's ppi: each within a pixel of the stored
// value times "0"'s height over the stored text height.
async function checkPlaces(tab, scale, names) {
    const ppi = Math.round(96 * scale);
    const fontPixels = mulDiv(-stored("Form1", "Font.Height"), ppi, stored("Form1", "PixelsPerInch"));
    const zero = zeroHeight(fontPixels);
    const rule = value => value * zero / stored("Form1", "TextHeight");
    const places = await tab.evaluate((selector, scale) => {
        const form = document.querySelector(selector).getBoundingClientRect();
        const place = e => {
            const r = e.getBoundingClientRect();
            return [r.left - form.left, r.top - form.top, r.width, r.height].map(v => v * scale);
        };
        const memos = document.querySelectorAll("main textarea");
        return { Form1: [0, 0, form.width * scale, form.height * scale], Memo1: place(memos[0]),
                 Memo2: place(memos[1]), SolveBtn: place(document.querySelector("main button")) };
    }, formSelector, scale);
    const size = places.Form1.slice(2);
    for (const name of names) {
        const expected = name === "Form1" ? [0, 0, stored("Form1", "ClientWidth"), stored("Form1", "ClientHeight")]
                                          : placeOf(name);
        expected.forEach((value, i) => assert.ok(Math.abs(places[name][i] - rule(value)) < 1,
            `${name}'s ${["left", "top", "width", "height"][i]} is ${places[name][i]}, ${rule(value)} by the rule`));
    }
    return size;
}

for (const scale of scales) {
    const { tab, started } = await openPage("index.html", scale);
    await waitForWindow(tab);
    const tag = `at ${scale}x`;
    if (scale === 1)
        console.log(`the form was shown ${Date.now() - started} ms after navigation`);
    await shot(tab, `started-${scale}x`);

    await check(`the form and its controls are where the scaling rule puts them ${tag}`, async () => {
        const [width, height] = await checkPlaces(tab, scale, ["Form1", "Memo1", "SolveBtn"]);
        console.log(`  ${engine} ${tag}: the client area is ${width} × ${height} device pixels`);
        const colour = await tab.evaluate(selector => getComputedStyle(document.querySelector(selector)).backgroundColor, formSelector);
        assert.equal(colour, "rgb(240, 240, 240)", "the form's face, from the form's own colour table");
    });
    if (scale !== 1) {
        await tab.close();
        continue;
    }

    await check("the page is titled with the form's caption, also its heading", async () => {
        assert.equal(await tab.evaluate(() => document.title), formCaption);
        assert.deepEqual(await tab.evaluate(() => [...document.querySelectorAll("h1")].map(h => h.textContent)),
                         [formCaption]);
    });
    await check("the page has its icon and a description", async () => {
        const icons = await tab.evaluate(() => [...document.querySelectorAll("link[rel=icon]")].map(l => [l.type, l.href]));
        assert.deepEqual(icons.map(([type]) => type), ["image/svg+xml", "image/png"]);
        for (const [type, href] of icons) {
            const answer = await fetch(href);
            assert.equal(answer.status, 200, href);
            assert.equal(answer.headers.get("content-type"), type, href);
        }
        const description = await tab.evaluate(() => document.querySelector("meta[name=description]").content);
        assert.match(description, /three-digit odd number/);
    });
    await check("axe finds nothing at start", async () => assert.deepEqual(await axeViolations(tab), []));
    await check("both panels hold their texts exactly", async () => {
        const memos = await tab.evaluate(() => [...document.querySelectorAll("textarea")].map(e => [e.value, e.getAttribute("aria-label")]));
        assert.deepEqual(memos, [[puzzleText, stored("Memo1", "AccessibleName")], [explanationText, stored("Memo2", "AccessibleName")]]);
    });
    await check("the puzzle has the focus, its caret at the start; the explanation is hidden", async () => {
        const focus = await tab.evaluate(() => [document.activeElement.tagName,
            document.activeElement.selectionStart, document.activeElement.selectionEnd]);
        assert.deepEqual(focus, ["TEXTAREA", 0, 0]);
        assert.equal(await shown(tab, "textarea:nth-of-type(2)"), false);
    });
    await check("Tab passes the hidden explanation, then reaches the footer's link", async () => {
        await tab.press("Tab");
        assert.equal(await active(tab), stored("SolveBtn", "Caption"));
        await tab.press("Tab");
        const footer = await tab.evaluate(() => {
            const e = document.activeElement, style = getComputedStyle(e);
            return [e.tagName, e.getAttribute("href"), e.target, e.rel, e.textContent, style.cursor,
                    style.fontWeight, style.textDecorationLine, style.color, style.textAlign];
        });
        assert.deepEqual(footer, ["A", Address, "_blank", "noopener noreferrer",
                                  footerCaption,
                                  "pointer", "700", "underline", "rgb(0, 0, 255)", "center"]);
        const docked = await tab.evaluate(selector => {
            const form = document.querySelector(selector).getBoundingClientRect();
            const link = document.activeElement.getBoundingClientRect();
            return [link.left - form.left, link.width - form.width, form.bottom - link.bottom];
        }, formSelector);
        assert.deepEqual(docked, [0, 0, 0], "docked at the bottom across the width");
        await tab.press("Enter");
        assert.deepEqual(await tab.evaluate(() => window.opened.splice(0)),
                         [[Address, "_blank", "noopener,noreferrer"]], "Enter opens it once");
        await tab.press("Tab", { shift: true });
        await tab.press("Tab", { shift: true });
        assert.equal(await active(tab), "TEXTAREA");
    });
    // Each round clicks behind the open box, where a person might, and closes it from the
    // keyboard: the focus must have stayed on OK.
    for (const [round, behind, closing] of [[1, [buttonSelector, "main textarea", linkSelector], "Enter"],
                                            [2, [linkSelector, buttonSelector], " "]]) {
        await check(`solve ${round}: the box keeps the focus through clicks behind it, then the explanation`, async () => {
            await click(tab, buttonSelector);
            await tab.waitFor(() => !!document.querySelector("dialog[open]"));
            const box = await tab.evaluate(() => {
                const d = document.querySelector("dialog[open]");
                return {
                    caption: d.querySelector("h1").textContent,
                    text: d.querySelector("p").textContent,
                    buttons: [...d.querySelectorAll("button")].map(b => b.textContent),
                    name: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
                    modal: d.matches(":modal"),
                };
            });
            assert.deepEqual(box, { caption: "Quorvane", text: Answer, buttons: ["OK"], name: "Quorvane", modal: true });
            assert.equal(await shown(tab, "textarea:nth-of-type(2)"), round === 2, "the explanation while the box is up");
            if (round === 1)
                assert.deepEqual(await axeViolations(tab), [], "axe, with the box up");
            assert.equal(await active(tab), "OK");
            for (const selector of behind) {
                await click(tab, selector);
                await tab.evaluate(() => new Promise(done => setTimeout(done, 50)));
                assert.equal(await active(tab), "OK", `after a click on ${selector} behind the box`);
            }
            assert.deepEqual(await tab.evaluate(() => window.opened), [], "the clicks behind the box reached nothing");
            await shot(tab, `answer-${round}`);
            await tab.press(closing);
            await tab.waitFor(() => !document.querySelector("dialog"));
            assert.equal(await shown(tab, "textarea:nth-of-type(2)"), true, "the explanation after OK");
        });
    }
    await shot(tab, "explained");
    await check("the explanation is where the scaling rule puts it", async () => {
        await checkPlaces(tab, scale, ["Memo2"]);
    });
    await check("a script's click on a number that names no control does nothing", async () => {
        await tab.evaluate(() => {
            for (const handle of [0, 1, 9999, -1, 2 ** 31 - 1])
                Module.ccall("vcl_web_click", null, ["number"], [handle]);
        });
        assert.deepEqual(await tab.evaluate(() => window.errors), []);
        assert.equal(await dialogOpen(tab), false);
        assert.equal(await tab.evaluate(() => window.opened.length), 0);
    });
    await check("axe finds nothing after the box", async () => assert.deepEqual(await axeViolations(tab), []));
    await check("a click on the footer asks for the address once, in a new tab", async () => {
        const windows = await tab.windows();
        await click(tab, linkSelector);
        assert.deepEqual(await tab.evaluate(() => window.opened),
                         [[Address, "_blank", "noopener,noreferrer"]]);
        assert.equal(await tab.url(), `${origin}/index.html`, "the page stays");
        assert.equal(await tab.windows(), windows, "the link did not open a page of its own as well");
    });
    await tab.close();
}

// The window's elements by their components' names as a person sees them: tag, text, link or
// not, place in the form, font and colours; those not seen are left out.
const namedLooks = tab => tab.evaluate(() => {
    const form = document.querySelector('main .vcl-window > [data-vcl-name]');
    const origin = form.getBoundingClientRect();
    return [form, ...form.querySelectorAll("[data-vcl-name]")]
        .filter(e => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }))
        .map(e => {
            const r = e.getBoundingClientRect(), style = getComputedStyle(e);
            return { name: e.getAttribute("data-vcl-name"), tag: e.tagName,
                     text: e.tagName === "TEXTAREA" ? e.value : e === form ? "" : e.textContent,
                     link: e.tagName === "A" ? e.getAttribute("href") : null,
                     place: [r.left - origin.left, r.top - origin.top, r.width, r.height],
                     font: [style.fontFamily, style.fontWeight, style.fontSize, style.color, style.textDecorationLine].join(" "),
                     // A button's face is the engine's, and changes under the pointer.
                     background: e.tagName === "BUTTON" ? "" : style.backgroundColor };
        });
});
const caption = tab => tab.evaluate(() => document.querySelector("main .vcl-window .vcl-caption").textContent);

// Variants of the description that the program reads as the window it describes: the page's
// first frame, written at build time by the program's own window, is that window, and a click
// on its button before the program is up is answered by the program.
const variants = [
    { name: "as-built" },
    { name: "coded-captions", expect: (looks, title) => {
        assert.equal(title, formCaption);
        assert.equal(looks.find(l => l.name === "SolveBtn").text, stored("SolveBtn", "Caption"));
    } },
    { name: "footer-without-handler", expect: looks => assert.equal(looks.find(l => l.name === "StaticText1").tag, "DIV") },
    { name: "footer-undocked", expect: looks => {
        const [form, footer] = ["Form1", "StaticText1"].map(name => looks.find(l => l.name === name));
        assert.ok(form.place[3] - footer.place[1] - footer.place[3] > 10, `the footer stays where it is stored, above the bottom edge: ${footer.place}`);
    } },
    { name: "form-in-verdana", expect: looks => assert.match(looks.find(l => l.name === "SolveBtn").font, /^"?Verdana"?,/) },
    { name: "unspaced-left" },
    { name: "code-page-quote", expect: looks => assert.match(looks.find(l => l.name === "Memo1").text, /you\u2019ll/) },
];
for (const variant of engine === "webkit" ? [] : variants) {
    // Made only where the description still holds what the variant changes (DescriptionVariants.cmake).
    if (!(process.env.QUORVANE_DESCRIPTION_VARIANTS ?? "").split(",").includes(variant.name)) {
        console.log(`skipped: the description variant ${variant.name}, which this build could not make from the description`);
        continue;
    }
    await check(`the first frame of the description ${variant.name} is the program's window, and its button answers`, async () => {
        const { tab } = await openPage(`slow-module/test/variant-${variant.name}.html`, 1);
        assert.equal(await tab.evaluate(() => document.querySelector(".vcl-first-frame").checkVisibility()), true, "the first frame is shown");
        const frame = await namedLooks(tab);
        const frameCaption = await caption(tab);
        variant.expect?.(frame, frameCaption);
        await click(tab, '.vcl-first-frame [data-vcl-name="SolveBtn"]');
        await waitForWindow(tab);
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        assert.equal(await tab.evaluate(() => document.querySelector("dialog[open] p").textContent), Answer);
        await tab.press("Enter");
        await tab.waitFor(() => !document.querySelector("dialog"));
        // The explanation, revealed by the answer, was hidden in the first frame.
        const program = (await namedLooks(tab)).filter(l => frame.some(f => f.name === l.name));
        assert.equal(await caption(tab), frameCaption);
        assert.deepEqual(program.map(l => ({ ...l, place: null })), frame.map(l => ({ ...l, place: null })));
        for (const [i, looks] of program.entries())
            looks.place.forEach((value, j) => assert.ok(Math.abs(value - frame[i].place[j]) <= 1,
                `${looks.name}'s place ${looks.place} in the window, ${frame[i].place} in the first frame`));
        await tab.close();
    });
}

// The first frame is painted, placed for the page's density, by the page and its style sheets
// alone: with none of its scripts loaded, it is shown where the scaling rule puts the window,
// its fonts as large as the rule makes them.
for (const scale of engine === "webkit" ? [1, 2] : [1, 1.5, 2]) {
    await check(`at ${scale}x the first frame is placed with no script loaded`, async () => {
        const tab = await (await browserAt(scale)).newTab({ width: 1500, height: 1100, scale });
        await tab.goto(`${origin}/no-scripts/index.html`);
        await tab.waitFor(() => document.readyState === "complete");
        assert.equal(await tab.evaluate(() => document.querySelector(".vcl-first-frame").checkVisibility()), true, "the first frame is shown");
        await checkPlaces(tab, scale, ["Form1", "Memo1", "SolveBtn"]);
        const fonts = await tab.evaluate(selector => [selector, "main button"].map(s => parseFloat(getComputedStyle(document.querySelector(s)).fontSize)),
                                         formSelector);
        const fontPixels = mulDiv(-stored("Form1", "Font.Height"), Math.round(96 * scale), stored("Form1", "PixelsPerInch"));
        fonts.forEach(size => assert.ok(Math.abs(size * scale - fontPixels) < 0.01, `a font of ${size * scale} device pixels, ${fontPixels} by the rule`));
        await shot(tab, `first-frame-no-scripts-${scale}x`);
        await tab.close();
    });
}

// At any ratio, a zoomed desktop's or a phone's: the first frame shows the window, and the
// program takes it over with nothing moved.
// The layout-shift score of the page so far; an engine that tells no shift (there was none)
// tells nothing at all.
const shiftScore = tab => tab.evaluate(() => new Promise(done => {
    let score = 0;
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            score += entry.hadRecentInput ? 0 : entry.value;
    }).observe({ type: "layout-shift", buffered: true });
    setTimeout(() => done(score), 200);
}));
const shiftViews = [{ scale: 0.5 }, { scale: 0.9 }, { scale: 1.1 }, { scale: 1.75, width: 412, height: 823, mobile: true },
                    { scale: 2.6, width: 412, height: 823, mobile: true }, { scale: 3.3, width: 400, height: 800, mobile: true }, { scale: 4 }];
for (const view of engine === "chromium" ? shiftViews : []) {
    await check(`at ${view.scale}x${view.mobile ? " on a phone" : ""} the first frame is shown and nothing moves when the program takes it over`, async () => {
        const tab = await browser.newTab({ width: 1280, height: 900, ...view });
        await tab.goto(`${origin}/slow-module/index.html`);
        assert.equal(await tab.evaluate(() => document.querySelector(".vcl-first-frame").checkVisibility({ visibilityProperty: true, opacityProperty: true })),
                     true, "the first frame is seen");
        await waitForWindow(tab);
        await tab.evaluate(() => new Promise(done => setTimeout(done, 2000)));
        const score = await shiftScore(tab);
        assert.ok(score < 0.01, `layout shift ${score}`);
        await tab.close();
    });
}

// The page draws the window before its program is up; the program's window then takes its
// place, with the same texts and nothing moved, and answers a click on "Solve it" made before:
// at each ratio the engine can be given, and on a phone.
const earlyViews = [...scales.map(scale => ({ scale })),
                    ...(engine === "chromium" ? [{ scale: 1.75, width: 412, height: 823, mobile: true }] : [])];
for (const view of earlyViews) {
    const tag = view.mobile ? "on a phone" : `at ${view.scale}x`;
    await check(`a click on the window before the program is up is answered, and nothing moves ${tag}`, async () => {
        const tab = await (await browserAt(view.scale)).newTab({ width: 1500, height: 1100, ...view });
        await tab.goto(`${origin}/slow-module/index.html`);
        const looks = () => tab.evaluate(() => [...document.querySelectorAll("main .vcl-window *")]
            .filter(e => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }))
            .map(e => {
                const r = e.getBoundingClientRect(), style = getComputedStyle(e);
                const text = e.tagName === "TEXTAREA" ? e.value
                           : [...e.childNodes].filter(n => n.nodeType === Node.TEXT_NODE).map(n => n.textContent).join("");
                // A button's face is the engine's, and changes under the pointer.
                return [e.tagName, text, r.left, r.top, r.width, r.height,
                        style.font, style.color, e.tagName === "BUTTON" ? "" : style.backgroundColor];
            }));
        assert.equal(await tab.evaluate(() => !!document.querySelector(".vcl-first-frame")), true, "the first frame is up");
        const before = await looks();
        assert.equal(before.find(([tag]) => tag === "TEXTAREA")?.[1], puzzleText, "the puzzle, in the first frame");
        await shot(tab, `first-frame-${tag}`);
        await tab.evaluate(() => document.querySelectorAll(".vcl-first-frame *").forEach(e => { e.drawnFirst = true; }));
        await click(tab, ".vcl-first-frame button");
        await waitForWindow(tab);
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        assert.equal(await tab.evaluate(() => document.querySelector("dialog[open] p").textContent), Answer);
        await tab.press("Enter");
        await tab.waitFor(() => !document.querySelector("dialog"));
        assert.equal(await tab.evaluate(() => document.querySelectorAll(".vcl-window").length), 1, "one window");
        assert.deepEqual(await tab.evaluate(() => [...document.querySelectorAll("main .vcl-window *")].filter(e => !e.drawnFirst).map(e => e.tagName)),
                         [], "the window's elements are the first frame's, taken over as they were painted");
        // The explanation, revealed by the answer, was hidden in the first frame.
        const after = (await looks()).filter(([, text]) => text !== explanationText);
        const differing = after.map((row, i) => [row, before[i]]).filter(([a, b]) => JSON.stringify(a) !== JSON.stringify(b));
        assert.deepEqual(after, before, `the program's window is its first frame: ${JSON.stringify(differing)}`);
        await tab.close();
    });
}


// The program is asked for from the page's head, before anything is painted, the first frame
// too: what the page shows first and the program arrive together. Of its two builds, the page
// asks for the one this engine runs, and for no other.
const loadingOrders = [{ file: "index.html", scale: 1 }, { file: "test/ask.html", scale: 1 },
                       ...(engine === "webkit" ? [] : [{ file: "index.html", scale: 1.1 }])];
for (const { file, scale } of loadingOrders) {
    await check(`${file} at ${scale}x asks for its module before its first paint`, async () => {
        const { tab } = await openPage(file, scale);
        await tab.waitFor(() => document.querySelector(".vcl-window:not(.vcl-first-frame) button")?.offsetParent != null);
        // A paint is told once it is on the screen, which may be after the window is up.
        await tab.waitFor(() => performance.getEntriesByName("first-contentful-paint").length > 0);
        const [painted, modules, files] = await tab.evaluate(() => [
            performance.getEntriesByName("first-contentful-paint")[0].startTime,
            performance.getEntriesByType("resource").filter(r => r.name.endsWith(".wasm"))
                .map(r => [r.name, r.startTime]),
            performance.getEntriesByType("resource").map(r => r.name).filter(name => /\.(js|wasm)$/.test(name))]);
        // The page's early requests answer the loader's: no script nor module is fetched twice.
        assert.equal(new Set(files).size, files.length, `a script or module asked for twice: ${files}`);
        // The page asks for the module of the build that waits by the engine from its markup,
        // the loader's request finding that one; an engine without that way asks for its own
        // as well.
        const names = modules.map(([name]) => path.basename(name));
        assert.equal(names.length, suspends ? 1 : 2, `the modules asked for: ${names}`);
        const [name, asked] = modules.find(([name]) => ownModule(file === "index.html" ? "^Quorvane" : "^ask_form", "$")
            .test(path.basename(name)));
        // WebKit tells both times to the millisecond, in which the two may fall together.
        assert.ok(asked < painted || (engine === "webkit" && asked === painted),
                  `the module asked for at ${asked} ms, the first paint at ${painted} ms`);
        await tab.close();
    });
}

// A machine with no Arial nor its metric twin: the browser falls back on DejaVu Sans, taller
// and wider, and the panels must still show every stored line, as must the footer.
await check("without Arial or Liberation Sans every stored line is in view", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-fonts-"));
    fs.writeFileSync(path.join(folder, "fonts.conf"), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${folder}/cache</cachedir>
<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>\n`);
    const other = await launch(engine, { env: { FONTCONFIG_FILE: path.join(folder, "fonts.conf") } });
    try {
        const tab = await other.newTab({ width: 1500, height: 1100 });
        await tab.goto(`${origin}/index.html`);
        await waitForWindow(tab);
        // The first frame, laid out with other fonts' metrics, is shown as it was laid out, and
        // the program's window, laid out by the fonts drawn, takes its place.
        const score = await shiftScore(tab);
        assert.ok(score < 0.05, `layout shift ${score} as the program's window came`);
        await click(tab, buttonSelector);
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        await tab.press("Enter");
        await tab.waitFor(() => !document.querySelector("dialog"));
        const fit = await tab.evaluate(selector => ({
            width: document.querySelector(selector).getBoundingClientRect().width,
            overflowing: [...document.querySelectorAll("main textarea, main a")]
                .filter(e => e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth)
                .map(e => `${e.getAttribute("aria-label") || e.tagName} ${e.scrollWidth}×${e.scrollHeight} in ${e.clientWidth}×${e.clientHeight}`),
        }), formSelector);
        await shot(tab, "without-Arial");
        assert.ok(fit.width > 666, `the window is ${fit.width} wide: the fallback font is not in use`);
        assert.deepEqual(fit.overflowing, []);
    } finally {
        await other.close();
        fs.rmSync(folder, { recursive: true, force: true });
    }
});

// A phone's width, and a desktop browser zoomed to 200 %: the window is reachable whole.
// MiniBrowser's window is not made narrower than about 450 px: there, that is the width.
for (const [label, viewport, scale] of [["360 px wide", { width: 360, height: 740 }, 1],
                                        ["zoomed to 200 %", { width: 750, height: 550 }, 2]]) {
    await check(`${label}: the window starts at the page's edge and scrolls into view whole`, async () => {
        const { tab } = await openPage("index.html", scale, viewport);
        await waitForWindow(tab);
        // In the document's coordinates, wherever it is scrolled to.
        const frame = await tab.evaluate(() => {
            const r = document.querySelector(".vcl-window").getBoundingClientRect();
            return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY };
        });
        assert.ok(frame.left >= 0 && frame.top >= 0, `the window is at ${frame.left},${frame.top}`);
        const reach = await tab.evaluate(() => [document.scrollingElement.scrollWidth,
                                                document.scrollingElement.scrollHeight]);
        assert.ok(reach[0] >= frame.right && reach[1] >= frame.bottom, `scrolls to ${reach}, window ends at ${frame.right},${frame.bottom}`);
        await shot(tab, label);
        await click(tab, buttonSelector);
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        const box = await tab.evaluate(() => {
            const r = document.querySelector("dialog[open]").getBoundingClientRect();
            return [r.left, r.right, innerWidth];
        });
        assert.ok(box[0] >= 0 && box[1] <= box[2], `the box spans ${box[0]}..${box[1]} of ${box[2]}`);
        await shot(tab, `${label}-answer`);
        await click(tab, "dialog[open] button");
        await tab.waitFor(() => !document.querySelector("dialog"));
        await tab.close();
    });
}

// The contrast of an element's text against the page behind it, as WCAG 2 counts it.
const textContrast = (tab, selector) => tab.evaluate(selector => {
    const channels = colour => colour.match(/[0-9.]+/g).slice(0, 3).map(Number);
    const luminance = colour => {
        const [r, g, b] = channels(colour).map(c => {
            c /= 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [luminance(getComputedStyle(document.querySelector(selector)).color),
                    luminance(getComputedStyle(document.body).backgroundColor)];
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}, selector);

// Firefox lets a page from a file load the files beside it: there the program starts.
if (engine === "firefox") {
    await check("opened from a file in Firefox, the program starts", async () => {
        const { tab } = await openPage(`file://${siteDir}/index.html`, 1);
        await waitForWindow(tab);
        assert.equal(await shown(tab, "#load-failure"), false, "no note of a failure");
        await tab.close();
    });
}
// Each failure told by its cause: the file that did not load, with the server's answer where
// the engine tells it (for a script, Chromium and Firefox do, by its resource timing); a
// browser without WebAssembly; a page opened from a file, which is to be served over HTTP.
const loadFailures = [
    ["its module missing", "missing-module/index.html", new RegExp(`its module, ${ownModule("Quorvane").source}, did not load \\(the server answered 404 Not Found\\)`)],
    ["its module missing, under the strict policy", "strict/missing-module/index.html", /its module, \S+\.wasm, did not load \(the server answered 404/],
    ["its script missing", "missing-script/index.html",
     new RegExp(`its script, Quorvane\\.${suspends ? "" : "asyncify\\."}[0-9a-f]+\\.js, did not load${engine !== "webkit" ? " \\(the server answered 404\\)" : ""}`)],
    ["vcl-page.js missing, under the strict policy", "strict/missing-shared/index.html",
     new RegExp(`its script, vcl-page\\.[0-9a-f]+\\.js, did not load${engine !== "webkit" ? " \\(the server answered 404\\)" : ""}`)],
    ["without WebAssembly", "index.html", /this browser does not run WebAssembly/, () => { delete window.WebAssembly; }],
    ["opened from a file", `file://${siteDir}/index.html`, /opened from a file.*Serve this folder over HTTP/],
];
for (const [label, address, says, before] of loadFailures) {
    if ((engine === "firefox" && address.startsWith("file:")) || (engine === "webkit" && before))
        continue;
    await check(`${label}: the page says what failed`, async () => {
        const tab = await browser.newTab({ width: 1500, height: 1100 });
        if (before)
            await tab.page.evaluateOnNewDocument(before);
        await tab.goto(address.includes(":") ? address : `${origin}/${address}`);
        const note = await tab.waitFor(() => {
            const note = document.getElementById("load-failure");
            return !note.hidden && note.textContent;
        });
        assert.match(note, says);
        if (!address.startsWith("file:"))
            assert.doesNotMatch(note, /HTTP/i, "no advice to serve it over HTTP, as it is");
        assert.ok(await textContrast(tab, "#load-failure") >= 4.5, "readable");
        assert.equal(await tab.evaluate(() => !!document.querySelector(".vcl-window")), false, "no window");
        await shot(tab, label);
        await tab.close();
    });
}

// A host that sends the strict policy, the page in a folder of its own or not: the page runs
// no script of its markup's and has no style in it, and nothing is blocked.
for (const [label, address] of [["under the strict policy", "strict/index.html"],
                                ["in a subfolder", "games/quorvane/"],
                                ["in a subfolder, under the strict policy", "strict/games/quorvane/index.html"]]) {
    if (engine === "webkit")
        break;
    await check(`${label} the page starts, solves and reveals, and nothing is blocked`, async () => {
        const tab = await browser.newTab({ width: 1500, height: 1100 });
        await tab.page.evaluateOnNewDocument(() => {
            window.blocked = [];
            addEventListener("securitypolicyviolation", e => window.blocked.push(`${e.violatedDirective} ${e.blockedURI}`));
        });
        await tab.goto(`${origin}/${address}`);
        await waitForWindow(tab);
        await click(tab, buttonSelector);
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        assert.equal(await tab.evaluate(() => document.querySelector("dialog[open] p").textContent), Answer);
        await tab.press("Enter");
        await tab.waitFor(() => !document.querySelector("dialog"));
        assert.equal(await shown(tab, "textarea:nth-of-type(2)"), true, "the explanation after OK");
        assert.deepEqual(await tab.evaluate(() => window.blocked), []);
        const markup = await (await fetch(`${origin}/${address}`)).text();
        assert.deepEqual(markup.match(/<style|\sstyle=|<script(?![^>]*\ssrc=)[^>]*>/g), null,
                         "no style nor script of its own in the page's markup");
        await tab.close();
    });
}

await check("a description that cannot be used shows the error box and no form", async () => {
    const { tab } = await openPage("test/broken.html", 1);
    await tab.waitFor(() => !!document.querySelector("dialog[open]"));
    const box = await tab.evaluate(() => {
        const d = document.querySelector("dialog[open]");
        const mark = d.querySelector(".vcl-error-mark");
        return [d.querySelector("h1").textContent, d.querySelector("p").textContent,
                // Drawn, so that no font need have it.
                !!mark && mark.textContent === "" && mark.getBoundingClientRect().width > 0];
    });
    assert.equal(box[0], "quorvane_broken_description");
    assert.ok(box[1].endsWith(process.env.QUORVANE_BROKEN_DESCRIPTION_ERROR), box[1]);
    assert.equal(box[2], true, "an error mark, drawn");
    assert.equal(await tab.evaluate(() => !!document.querySelector("textarea")), false);
    await shot(tab, "faulty-description");
    await tab.close();
});

// In either build of the program: the one this engine runs, and where that is the one that
// waits by the engine, also the one that waits by Asyncify, as an engine without the engine's
// way gets it (Chromium and Firefox, their pages kept from seeing WebAssembly.Suspending).
const builds = [{ asyncify: !suspends, hidden: false },
                ...(suspends && engine !== "webkit" ? [{ asyncify: true, hidden: true }] : [])];
for (const { asyncify, hidden } of builds) {
    await check(`a handler named for no event waits for its box like any other, in the build that waits by ${asyncify ? "Asyncify" : "the engine"}`, async () => {
        const tab = await browser.newTab({ width: 1500, height: 1100 });
        if (hidden)
            await tab.page.evaluateOnNewDocument(() => { delete WebAssembly.Suspending; });
        await tab.goto(`${origin}/test/ask.html`);
        await tab.waitFor(() => document.querySelector("main button")?.offsetParent != null);
        const modules = await tab.evaluate(() => performance.getEntriesByType("resource")
            .filter(r => r.name.endsWith(".wasm")).map(r => r.name.split("/").pop()));
        // The page's markup asks for the build that waits by the engine, whichever runs.
        assert.deepEqual(modules, asyncify ? ["ask_form.wasm", "ask_form.asyncify.wasm"] : ["ask_form.wasm"]);
        await click(tab, "main button");
        await tab.waitFor(() => !!document.querySelector("dialog[open]"));
        const shown = await tab.evaluate(() => [document.querySelector("dialog[open] p").textContent,
                                                document.querySelector("textarea").hidden]);
        assert.deepEqual(shown, ["Asked once", true], "the reply stays hidden while the box is up");
        await click(tab, "dialog[open] button");
        await tab.waitFor(() => !document.querySelector("dialog") && !document.querySelector("textarea").hidden);
        // The stored line, with code page characters that take two and three bytes in UTF-8.
        assert.equal(await tab.evaluate(() => document.querySelector("textarea").value), "Replied \u00e9 \u20ac");
        await tab.close();
    });
}

if (engine === "chromium") {
    // The reader's forced colours: the form takes the browser's system colours, not its own table.
    await check("with forced colours on, the window is drawn in the browser's system colours", async () => {
        const tab = await browser.newTab({ width: 1500, height: 1100 });
        const devtools = await tab.page.createCDPSession();
        await devtools.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
        await tab.goto(`${origin}/index.html`);
        await waitForWindow(tab);
        const colours = await tab.evaluate(selector => {
            const probe = document.createElement("span");
            probe.style.color = "ButtonFace";
            document.body.append(probe);
            return [document.querySelector(selector).style.backgroundColor, getComputedStyle(probe).color];
        }, formSelector);
        assert.equal(colours[0], colours[1], "the form's face is ButtonFace");
        await tab.close();
    });
    // As Lighthouse emulates a phone. The page keeps a scale of 1, nothing on it moves while
    // it loads and for two seconds after, the whole window is in reach of scrolling, and most
    // of its text is at least 12 CSS pixels high (Lighthouse's legible share is 60 %).
    await check("on a phone the page stays at its scale, steady, and scrolls to the whole window", async () => {
        const tab = await browser.newTab({ width: 412, height: 823, scale: 1.75, mobile: true });
        await tab.page.evaluateOnNewDocument(() => {
            window.shifts = 0;
            new PerformanceObserver(list => {
                for (const entry of list.getEntries())
                    if (!entry.hadRecentInput)
                        window.shifts += entry.value;
            }).observe({ type: "layout-shift", buffered: true });
        });
        await tab.goto(`${origin}/index.html`);
        await waitForWindow(tab);
        await tab.evaluate(() => new Promise(done => setTimeout(done, 2000)));
        const phone = await tab.evaluate(() => {
            const frame = document.querySelector(".vcl-window").getBoundingClientRect();
            let legible = 0, all = 0;
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node; (node = walker.nextNode()); ) {
                const element = node.parentElement;
                if (!node.textContent.trim() || !element.checkVisibility())
                    continue;
                all += node.textContent.trim().length;
                if (parseFloat(getComputedStyle(element).fontSize) >= 12)
                    legible += node.textContent.trim().length;
            }
            for (const memo of document.querySelectorAll("textarea"))
                if (memo.checkVisibility()) {
                    all += memo.value.length;
                    if (parseFloat(getComputedStyle(memo).fontSize) >= 12)
                        legible += memo.value.length;
                }
            return { viewport: document.querySelector("meta[name=viewport]").content, scale: visualViewport.scale,
                     shifts: window.shifts, legible: legible / all,
                     reach: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
                     frame: [frame.left + scrollX, frame.top + scrollY, frame.right + scrollX, frame.bottom + scrollY] };
        });
        assert.equal(phone.viewport, "width=device-width, initial-scale=1");
        assert.equal(phone.scale, 1);
        assert.ok(phone.shifts < 0.01, `layout shift ${phone.shifts}`);
        assert.ok(phone.legible >= 0.6, `${phone.legible} of the text is legible`);
        assert.ok(phone.frame[0] >= 0 && phone.frame[1] >= 0, `the window is at ${phone.frame}`);
        assert.ok(phone.reach[0] >= phone.frame[2] && phone.reach[1] >= phone.frame[3],
                  `scrolls to ${phone.reach}, the window ends at ${phone.frame.slice(2)}`);
        console.log(`  a phone 412 px wide: layout shift ${phone.shifts}, legible text ${(phone.legible * 100).toFixed(0)} %`);
        await shot(tab, "phone");
        await tab.close();
    });
}

// With JavaScript off, in Chromium by the tab's setting and in a Firefox of its own by its
// preference, on a desktop's screen and a phone's (in Firefox, a window as narrow): the
// window's first frame shows its text, button and link, whole, and the note says what
// solving needs.
if (engine !== "webkit") {
    const noScripts = engine === "firefox" ? await launch("firefox", { preferences: { "javascript.enabled": false } }) : browser;
    const phone = engine === "chromium" ? { width: 412, height: 915, scale: 2.625, mobile: true } : { width: 412, height: 915 };
    for (const [label, viewport] of [["", { width: 1500, height: 1100 }], [" on a phone's width", phone]]) {
        await check(`without JavaScript${label} the page shows the puzzle, its button and link, and says that solving needs JavaScript`, async () => {
            const tab = await noScripts.newTab(viewport);
            if (engine === "chromium")
                await tab.page.setJavaScriptEnabled(false);
            await tab.goto(`${origin}/strict/index.html`);
            assert.equal(await tab.evaluate(() => typeof Module), "undefined", "no script ran");
            const seen = await tab.evaluate(() => {
                const visible = e => !!e && e.checkVisibility({ visibilityProperty: true, opacityProperty: true });
                const memo = document.querySelector("main textarea"), button = document.querySelector("main button");
                const link = document.querySelector("main a[href]"), note = document.querySelector("noscript p");
                const inPage = e => e.getBoundingClientRect().left >= 0 && e.getBoundingClientRect().right <= innerWidth;
                return { puzzle: visible(memo) && memo.scrollHeight <= memo.clientHeight && memo.scrollWidth <= memo.clientWidth
                             && inPage(memo) ? memo.value : null,
                         button: visible(button) && inPage(button) ? button.textContent : null,
                         link: visible(link) && inPage(link) ? [link.getAttribute("href"), link.textContent] : null,
                         explanation: visible(document.querySelectorAll("main textarea")[1]),
                         note: visible(note) ? note.textContent : null };
            });
            assert.deepEqual(seen, { puzzle: puzzleText, button: stored("SolveBtn", "Caption"), link: [Address, footerCaption],
                                     explanation: false, note: seen.note });
            assert.match(seen.note, /^Solving the puzzle needs JavaScript/);
            assert.ok(await textContrast(tab, "noscript p") >= 4.5, "the note is readable");
            await shot(tab, `without JavaScript${label}`);
            await tab.close();
        });
    }
    if (noScripts !== browser)
        await noScripts.close();
}

for (const each of browsers.values())
    await each.close();
server.close();
console.log(failed() ? `${failed()} failed` : "all passed");
process.exit(failed() ? 1 : 0);
