// Drives the web page in Debian's Chromium, headless, through puppeteer-core:
//
//   node page-test.mjs BUILD_DIR SCREENSHOTS DESCRIPTION
//
// The build copies this script beside the packages it installs. BUILD_DIR is build/web: its
// site/ holds the page's files as installed for a host, and broken.html is the page of the
// program built with a faulty description. Serves both on 127.0.0.1 on a free port, checks
// the page at device scale factors 1, 1.25 and 2, on a phone's width and zoomed, when it
// cannot load, and with axe; keeps a screenshot of each step.
// DESCRIPTION is the program's window description, whose texts the page must show.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import puppeteer from "puppeteer-core";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

const [buildDir, shotsDir, descriptionFile] = process.argv.slice(2);
fs.mkdirSync(shotsDir, { recursive: true });

const Answer = "Between 100 and 999 I counted 320 odd numbers with no repeated digits.";
const Address = "https://quorvane.example.org/";
const lines = file => fs.readFileSync(file, "latin1");
const descriptionLines = (text, name) => {
    const block = text.split(`object ${name}:`)[1].split("Lines.Strings = (")[1].split(")\n")[0];
    return [...block.matchAll(/^\s*'((?:[^']|'')*)'/gm)].map(m => m[1].replaceAll("''", "'"));
};
const description = lines(descriptionFile);
const puzzleText = descriptionLines(description, "Memo1").join("\n");
const explanationText = descriptionLines(description, "Memo2").join("\n");

// A tiny static server: the site at the top, the test pages under /test/, and the site
// without its module under /missing-module/.
const siteDir = path.join(buildDir, "site");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".png": "image/png" };
const server = http.createServer((request, response) => {
    const address = new URL(request.url, "http://x").pathname;
    const name = path.basename(address) || "index.html";
    const folder = address.startsWith("/test/") ? buildDir : siteDir;
    const file = path.join(folder, name);
    if (!fs.existsSync(file) || (address.startsWith("/missing-module/") && name.endsWith(".wasm"))) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    response.end(fs.readFileSync(file));
});
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const chromium = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--disable-popup-blocking"];
// Chromium will not start as root with its sandbox; people run it as themselves.
if (process.getuid?.() === 0)
    args.push("--no-sandbox");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-chromium-"));
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                         userDataDir: profile });
let failures = 0;
const check = async (name, body) => {
    try {
        await body();
        console.log(`ok: ${name}`);
    } catch (error) {
        failures++;
        console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
    }
};

async function openPage(file, scale, viewport = { width: 1500, height: 1100 }) {
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: scale });
    // Records what the footer asks to open instead of opening it.
    await page.evaluateOnNewDocument(() => {
        window.opened = [];
        window.open = (...request) => { window.opened.push(request); return null; };
    });
    const started = Date.now();
    await page.goto(file.includes(":") ? file : `${origin}/${file}`);
    return { page, started };
}

// The form's client area, inside its window.
const formSelector = "main > .vcl-window > div";
const linkSelector = "main a[href]";
// The ids of the rules axe finds broken on the page as it is now.
async function axeViolations(page) {
    if (!await page.evaluate(() => typeof axe != "undefined"))
        await page.addScriptTag({ path: axeSource });
    return page.evaluate(async () => (await axe.run()).violations.map(v => `${v.id}: ${v.nodes.map(n => n.target).join(" ")}`));
}
const shown = (page, selector) => page.$eval(selector, e => !e.hidden && e.offsetParent !== null);

// The height of "0" in the window's font at that many device pixels: the box the browser lays
// the text in, on a page where a CSS pixel is a device pixel.
const ruler = await browser.newPage();
await ruler.setViewport({ width: 400, height: 300, deviceScaleFactor: 1 });
const zeroHeight = pixels => ruler.evaluate(pixels => {
    const zero = document.createElement("span");
    zero.style.font = `${pixels}px "Arial", "Liberation Sans", sans-serif`;
    zero.textContent = "0";
    document.body.append(zero);
    const { height } = zero.getBoundingClientRect();
    zero.remove();
    return height;
}, pixels);

for (const scale of [1, 1.25, 2]) {
    const { page, started } = await openPage("index.html", scale);
    await page.waitForSelector("textarea", { visible: true });
    const tag = `at ${scale}x`;
    if (scale === 1)
        console.log(`the form was shown ${Date.now() - started} ms after navigation`);
    await page.screenshot({ path: path.join(shotsDir, `started-${scale}x.png`) });

    await check(`the form follows the scaling rule ${tag}`, async () => {
        const ppi = Math.round(96 * scale);
        const fontPixels = Math.trunc(14 * ppi / 120);
        const zero = await zeroHeight(fontPixels);
        const rule = value => Math.trunc(value * zero / 16);
        const box = await page.$eval(formSelector, e => e.getBoundingClientRect().toJSON());
        assert.ok(Math.abs(box.width * scale - rule(888)) < 1, `width ${box.width * scale}, rule ${rule(888)}`);
        assert.ok(Math.abs(box.height * scale - rule(633)) < 1, `height ${box.height * scale}, rule ${rule(633)}`);
        const memo = await page.$eval("textarea", e => e.getBoundingClientRect().toJSON());
        assert.ok(Math.abs((memo.left - box.left) * scale - rule(41)) < 1, `Memo1 left ${(memo.left - box.left) * scale}`);
        assert.ok(Math.abs(memo.width * scale - rule(664)) < 1, `Memo1 width ${memo.width * scale}`);
    });
    if (scale !== 1) {
        await page.close();
        continue;
    }

    await check("the page is titled with the form's caption, also its heading", async () => {
        assert.equal(await page.title(), "The Quorvane Problem");
        assert.deepEqual(await page.$$eval("h1", all => all.map(h => h.textContent)),
                         ["The Quorvane Problem"]);
    });
    await check("the page has its icon and a description", async () => {
        const icons = await page.$$eval("link[rel=icon]", all => all.map(l => [l.type, l.href]));
        assert.deepEqual(icons.map(([type]) => type), ["image/svg+xml", "image/png"]);
        for (const [type, href] of icons) {
            const answer = await fetch(href);
            assert.equal(answer.status, 200, href);
            assert.equal(answer.headers.get("content-type"), type, href);
        }
        const description = await page.$eval("meta[name=description]", m => m.content);
        assert.match(description, /three-digit odd number/);
    });
    await check("axe finds nothing at start", async () => assert.deepEqual(await axeViolations(page), []));
    await check("both panels hold their texts exactly", async () => {
        const values = await page.$$eval("textarea", all => all.map(e => e.value));
        assert.deepEqual(values, [puzzleText, explanationText]);
        const names = await page.$$eval("textarea", all => all.map(e => e.getAttribute("aria-label")));
        assert.deepEqual(names, ["Puzzle", "Explanation"]);
    });
    await check("the puzzle has the focus, its caret at the start; the explanation is hidden", async () => {
        const focus = await page.evaluate(() => [document.activeElement.tagName,
            document.activeElement.selectionStart, document.activeElement.selectionEnd]);
        assert.deepEqual(focus, ["TEXTAREA", 0, 0]);
        assert.equal(await shown(page, "textarea:nth-of-type(2)"), false);
    });
    await check("Tab passes the hidden explanation, then reaches the footer's link", async () => {
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Solve it");
        await page.keyboard.press("Tab");
        const footer = await page.evaluate(() => {
            const e = document.activeElement, style = getComputedStyle(e);
            return [e.tagName, e.getAttribute("href"), e.target, e.rel, e.textContent, style.cursor,
                    style.fontWeight, style.textDecorationLine, style.color, style.textAlign];
        });
        assert.deepEqual(footer, ["A", Address, "_blank", "noopener noreferrer",
                                  "Copyright (C) 2026, The Quorvane Project, https://quorvane.example.org/",
                                  "pointer", "700", "underline", "rgb(0, 0, 255)", "center"]);
        const docked = await page.evaluate(selector => {
            const form = document.querySelector(selector).getBoundingClientRect();
            const link = document.activeElement.getBoundingClientRect();
            return [link.left - form.left, link.width - form.width, form.bottom - link.bottom];
        }, formSelector);
        assert.deepEqual(docked, [0, 0, 0], "docked at the bottom across the width");
        await page.keyboard.press("Enter");
        assert.deepEqual(await page.evaluate(() => window.opened.splice(0)),
                         [[Address, "_blank", "noopener,noreferrer"]], "Enter opens it once");
        await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        assert.equal(await page.evaluate(() => document.activeElement.tagName), "TEXTAREA");
    });
    for (const round of [1, 2]) {
        await check(`solve ${round}: the box, then the explanation`, async () => {
            await page.click("button");
            await page.waitForSelector("dialog[open]");
            const box = await page.$eval("dialog[open]", d => ({
                caption: d.querySelector("h1").textContent,
                text: d.querySelector("p").textContent,
                buttons: [...d.querySelectorAll("button")].map(b => b.textContent),
                name: document.getElementById(d.getAttribute("aria-labelledby")).textContent,
                modal: d.matches(":modal"),
            }));
            assert.deepEqual(box, { caption: "Quorvane", text: Answer, buttons: ["OK"], name: "Quorvane", modal: true });
            assert.equal(await shown(page, "textarea:nth-of-type(2)"), round === 2, "the explanation while the box is up");
            if (round === 1)
                assert.deepEqual(await axeViolations(page), [], "axe, with the box up");
            await page.screenshot({ path: path.join(shotsDir, `answer-${round}.png`) });
            await page.click("dialog[open] button");
            await page.waitForFunction(() => !document.querySelector("dialog"));
            assert.equal(await shown(page, "textarea:nth-of-type(2)"), true, "the explanation after OK");
        });
    }
    await page.screenshot({ path: path.join(shotsDir, "explained.png") });
    await check("a script's click on a number that names no control does nothing", async () => {
        const errors = [];
        page.on("pageerror", error => errors.push(error.message));
        await page.evaluate(() => {
            for (const handle of [0, 1, 9999, -1, 2 ** 31 - 1])
                Module.ccall("vcl_web_click", null, ["number"], [handle]);
        });
        assert.deepEqual(errors, []);
        assert.equal(await page.$("dialog"), null);
        assert.equal(await page.evaluate(() => window.opened.length), 0);
    });
    await check("axe finds nothing after the box", async () => assert.deepEqual(await axeViolations(page), []));
    await check("a click on the footer asks for the address once, in a new tab", async () => {
        const pages = (await browser.pages()).length;
        await page.click(linkSelector);
        assert.deepEqual(await page.evaluate(() => window.opened),
                         [[Address, "_blank", "noopener,noreferrer"]]);
        assert.equal(page.url(), `${origin}/index.html`, "the page stays");
        assert.equal((await browser.pages()).length, pages, "the link did not open a page of its own as well");
    });
    await page.close();
}

// A phone's width, and a desktop browser zoomed to 200 %: the window is reachable whole.
for (const [label, viewport, scale] of [["360 px wide", { width: 360, height: 740 }, 1],
                                        ["zoomed to 200 %", { width: 750, height: 550 }, 2]]) {
    await check(`${label}: the window starts at the page's edge and scrolls into view whole`, async () => {
        const { page } = await openPage("index.html", scale, viewport);
        await page.waitForSelector("textarea", { visible: true });
        // In the document's coordinates, wherever it is scrolled to.
        const frame = await page.$eval(".vcl-window", e => {
            const r = e.getBoundingClientRect();
            return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY };
        });
        assert.ok(frame.left >= 0 && frame.top >= 0, `the window is at ${frame.left},${frame.top}`);
        const reach = await page.evaluate(() => [document.scrollingElement.scrollWidth,
                                                 document.scrollingElement.scrollHeight]);
        assert.ok(reach[0] >= frame.right && reach[1] >= frame.bottom, `scrolls to ${reach}, window ends at ${frame.right},${frame.bottom}`);
        await page.screenshot({ path: path.join(shotsDir, `${label.replaceAll(" ", "-")}.png`) });
        const button = await page.$("button");
        await button.scrollIntoView();
        await button.click();
        await page.waitForSelector("dialog[open]");
        const box = await page.$eval("dialog[open]", d => d.getBoundingClientRect().toJSON());
        assert.ok(box.left >= 0 && box.right <= viewport.width, `the box spans ${box.left}..${box.right}`);
        await page.screenshot({ path: path.join(shotsDir, `${label.replaceAll(" ", "-")}-answer.png`) });
        await page.click("dialog[open] button");
        await page.waitForFunction(() => !document.querySelector("dialog"));
        await page.close();
    });
}

await check("on a phone the window shows whole, zoomed out to fit its width", async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${origin}/index.html`);
    await page.waitForSelector("textarea", { visible: true });
    await page.waitForFunction(() => visualViewport.scale < 1);
    const fit = await page.evaluate(() => {
        const frame = document.querySelector(".vcl-window").getBoundingClientRect();
        return [frame.left, frame.right, visualViewport.width];
    });
    assert.ok(fit[0] >= 0 && fit[1] <= fit[2], `the window spans ${fit[0]}..${fit[1]}, the screen shows 0..${fit[2]}`);
    await page.screenshot({ path: path.join(shotsDir, "phone.png") });
    await page.close();
});

// The contrast of an element's text against the page behind it, as WCAG 2 counts it.
const textContrast = (page, selector) => page.$eval(selector, e => {
    const channels = colour => colour.match(/[0-9.]+/g).slice(0, 3).map(Number);
    const luminance = colour => {
        const [r, g, b] = channels(colour).map(c => {
            c /= 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [luminance(getComputedStyle(e).color),
                    luminance(getComputedStyle(document.body).backgroundColor)];
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
});

for (const [label, address, says] of [
    ["its module missing", "missing-module/index.html", /Quorvane\.wasm, did not load/],
    ["opened from a file", `file://${siteDir}/index.html`, /opened from a file/],
]) {
    await check(`${label}: the page says what failed and what to do`, async () => {
        const { page } = await openPage(address, 1);
        await page.waitForSelector("#load-failure", { visible: true });
        const note = await page.$eval("#load-failure", e => e.textContent);
        assert.match(note, says);
        assert.match(note, /Serve this folder over HTTP/);
        assert.ok(await textContrast(page, "#load-failure") >= 4.5, "readable");
        assert.equal(await page.$(".vcl-window"), null, "no window");
        await page.screenshot({ path: path.join(shotsDir, `${label.replaceAll(" ", "-")}.png`) });
        await page.close();
    });
}

await check("without JavaScript the page says it needs it, readably", async () => {
    const page = await browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(`${origin}/index.html`);
    assert.match(await page.$eval("noscript p", e => e.textContent), /needs JavaScript/);
    assert.ok(await textContrast(page, "noscript p") >= 4.5, "readable");
    await page.close();
});

await check("a description that cannot be used shows the error box and no form", async () => {
    const { page } = await openPage("test/broken.html", 1);
    await page.waitForSelector("dialog[open]");
    const box = await page.$eval("dialog[open]", d => [d.querySelector("h1").textContent,
        d.querySelector("p").textContent, !!d.querySelector(".vcl-error-mark")]);
    assert.equal(box[0], "quorvane_broken_description");
    assert.match(box[1], /TFORM1, line 8: a TForm1 has no property Colour$/);
    assert.equal(box[2], true, "an error mark");
    assert.equal(await page.$("textarea"), null);
    await page.screenshot({ path: path.join(shotsDir, "faulty-description.png") });
    await page.close();
});

await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(failures ? `${failures} failed` : "all passed");
process.exit(failures ? 1 : 0);
