// Drives the web page in Debian's Chromium, headless, through puppeteer-core:
//
//   node page-test.mjs BUILD_DIR SCREENSHOTS DESCRIPTION
//
// The build copies this script beside the packages it installs. BUILD_DIR is build/web, with index.html, Quorvane.js and Quorvane.wasm, and broken.html, the
// page of the program built with a faulty description. Serves it on 127.0.0.1 on a free port,
// checks the page at device scale factors 1, 1.25 and 2, and keeps a screenshot of each step.
// DESCRIPTION is the program's window description, whose texts the page must show.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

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

// A tiny static server for the build folder.
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://x").pathname) || "index.html";
    const file = path.join(buildDir, name);
    if (!fs.existsSync(file)) {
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

async function openPage(file, scale) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1500, height: 1100, deviceScaleFactor: scale });
    // Records what the footer asks to open instead of opening it.
    await page.evaluateOnNewDocument(() => {
        window.opened = [];
        window.open = (...request) => { window.opened.push(request); return null; };
    });
    const started = Date.now();
    await page.goto(`${origin}/${file}`);
    return { page, started };
}

const formSelector = "body > div";
const shown = (page, selector) => page.$eval(selector, e => !e.hidden && e.offsetParent !== null);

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
        const zero = await page.evaluate(pixels => {
            const context = document.createElement("canvas").getContext("2d");
            context.font = `${pixels}px "Arial", "Liberation Sans", sans-serif`;
            const metrics = context.measureText("0");
            return Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
        }, fontPixels);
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

    await check("the page is titled with the form's caption", async () => {
        assert.equal(await page.title(), "The Quorvane Problem");
    });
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
    await check("Tab passes the hidden explanation and never reaches the footer", async () => {
        await page.keyboard.press("Tab");
        assert.equal(await page.evaluate(() => document.activeElement.textContent), "Solve it");
        const footer = await page.$eval("[role=link]", e => [e.tabIndex, e.getAttribute("aria-label"),
                                                               getComputedStyle(e).cursor]);
        assert.deepEqual(footer, [-1, "Copyright (C) 2026, The Quorvane Project, https://quorvane.example.org/", "pointer"]);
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
            await page.screenshot({ path: path.join(shotsDir, `answer-${round}.png`) });
            await page.click("dialog[open] button");
            await page.waitForFunction(() => !document.querySelector("dialog"));
            assert.equal(await shown(page, "textarea:nth-of-type(2)"), true, "the explanation after OK");
        });
    }
    await page.screenshot({ path: path.join(shotsDir, "explained.png") });
    await check("the footer asks for the address once, in a new tab", async () => {
        await page.click("[role=link]");
        assert.deepEqual(await page.evaluate(() => window.opened),
                         [[Address, "_blank", "noopener,noreferrer"]]);
    });
    await page.close();
}

await check("a description that cannot be used shows the error box and no form", async () => {
    const { page } = await openPage("broken.html", 1);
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
