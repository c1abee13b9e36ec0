// How soon the web page is ready, next to a static page of the same window:
//
//   node bench/web-startup.mjs [--runs N] [SITE]
//
// SITE (default build/web/site, as `cmake --install build/web --prefix build/web/site` lays it)
// is served on 127.0.0.1 beside a static yardstick page made from the window description: the
// same texts at the same places, and no script. Debian's Chromium opens the two alternately, N
// times each (11 unless told), each time in a fresh context with the cache off, and the medians
// are printed with their ratios: from navigation until "Solve it" is shown and takes a click,
// the first contentful paint, and the bytes transferred. Needs the web tests' packages
// (build/web/tests/web/node_modules, which `ctest --preset web` installs).

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const args = process.argv.slice(2);
let runs = 11;
if (args[0] === "--runs") {
    runs = Number(args[1]);
    args.splice(0, 2);
}
const site = path.resolve(args[0] ?? path.join(root, "build/web/site"));
if (!fs.existsSync(path.join(site, "index.html")))
    throw new Error(`no page in ${site}: build and install the web preset first`);
const packages = createRequire(path.join(root, "build/web/tests/web/package.json"));
const loaded = await import(pathToFileURL(packages.resolve("puppeteer-core")));
const puppeteer = loaded.default?.launch ? loaded.default : loaded.default.default;

// --- the yardstick: the description's controls, laid out as the page lays them at 96 dpi
const description = fs.readFileSync(path.join(root, "ui/U_Quorvane.dfm"), "latin1");
const quoted = text => text.replaceAll("''", "'");
function controls() {
    const found = [];
    for (const block of description.split(/\n  object /).slice(1)) {
        const value = name => block.match(new RegExp(`\\n\\s*${name} = (.*)`))?.[1];
        const lines = block.match(/Lines\.Strings = \(([\s\S]*?)\)\n/)?.[1];
        found.push({
            kind: block.match(/^\w+: (\w+)/)[1],
            left: Number(value("Left")), top: Number(value("Top")),
            width: Number(value("Width")), height: Number(value("Height")),
            fontHeight: -Number(value("Font.Height") ?? -14),
            color: Number(value("Color") ?? 0),
            hidden: value("Visible") === "False",
            text: lines ? [...lines.matchAll(/'((?:[^']|'')*)'/g)].map(m => quoted(m[1])).join("\n")
                        : quoted(value("Caption")?.slice(1, -1) ?? ""),
        });
    }
    return found;
}
const escape = text => text.replace(/[&<>"]/g, c => `&#${c.charCodeAt(0)};`);
function yardstick(factor) {
    const px = value => `${Math.trunc(value * factor)}px`;
    const colour = value => `rgb(${value & 255},${(value >> 8) & 255},${(value >> 16) & 255})`;
    const parts = controls().map(c => {
        const place = `position:absolute;box-sizing:border-box;margin:0;left:${px(c.left)};top:${px(c.top)};` +
                      `width:${px(c.width)};height:${px(c.height)};font:${px(c.fontHeight)} Arial, "Liberation Sans", sans-serif;`;
        if (c.kind === "TMemo")
            return `<textarea style="${place}background:${colour(c.color)};resize:none"${c.hidden ? " hidden" : ""}>${escape(c.text)}</textarea>`;
        if (c.kind === "TButton")
            return `<button style="${place}padding:0">${escape(c.text)}</button>`;
        return `<a href="#" style="${place}display:block;text-align:center;color:blue;font-weight:bold">${escape(c.text)}</a>`;
    });
    return `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>The Quorvane Problem</title>
<style>body{margin:0;min-height:100vh;display:flex;background:#5a6b7d}main{margin:auto;padding:12px}</style></head>
<body><main><h1 style="margin:0;font:15px/30px sans-serif;background:#fff">The Quorvane Problem</h1>
<div style="position:relative;width:${px(888)};height:${px(633)};background:#f0f0f0">${parts.join("")}</div></main></body></html>`;
}

// --- a plain server, no compression: bytes are counted as they are stored
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".png": "image/png" };
let staticPage = "";
const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://x").pathname) || "index.html";
    if (name === "yardstick.html")
        return response.writeHead(200, { "Content-Type": "text/html" }).end(staticPage);
    const file = path.join(site, name);
    if (!fs.existsSync(file))
        return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    response.end(fs.readFileSync(file));
});
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const chromium = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0)
    flags.push("--no-sandbox");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-bench-"));
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: flags,
                                         userDataDir: profile });

// The rule's factor at 96 dpi: the height of "0" in the window's font over the stored 16.
{
    const page = await browser.newPage();
    const zero = await page.evaluate(() => {
        const context = document.createElement("canvas").getContext("2d");
        context.font = `${Math.trunc(14 * 96 / 120)}px Arial, "Liberation Sans", sans-serif`;
        const metrics = context.measureText("0");
        return Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    });
    staticPage = yardstick(zero / 16);
    await page.close();
}

async function measure(file) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1500, height: 1100 });
    await page.setCacheEnabled(false);
    const client = await page.createCDPSession();
    await client.send("Network.enable");
    let bytes = 0;
    client.on("Network.loadingFinished", event => { bytes += event.encodedDataLength; });
    await page.goto(`${origin}/${file}`, { waitUntil: "domcontentloaded" });
    // Shown and hit by a click at its middle: from the page's own clock, which starts at navigation.
    const ready = await page.waitForFunction(() => {
        const button = [...document.querySelectorAll("button")].find(b => b.textContent === "Solve it");
        if (!button)
            return false;
        const r = button.getBoundingClientRect();
        return r.width > 0 && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === button
            && performance.now();
    }, { polling: "raf" }).then(handle => handle.jsonValue());
    await page.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length, { polling: 50 });
    const paint = await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0].startTime);
    await page.evaluate(() => new Promise(resolve => setTimeout(resolve, 100)));
    await context.close();
    return { ready, paint, bytes };
}

const results = { page: [], yardstick: [] };
for (let run = 0; run < runs; run++) {
    results.page.push(await measure("index.html"));
    results.yardstick.push(await measure("yardstick.html"));
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};
const row = (label, key, unit, scale = 1) => {
    const [page, yard] = ["page", "yardstick"].map(which => median(results[which].map(r => r[key])) / scale);
    console.log(`${label.padEnd(30)} ${page.toFixed(1).padStart(9)} ${yard.toFixed(1).padStart(9)} ${unit.padEnd(4)} ${(page / yard).toFixed(2)}x`);
};
console.log(`medians of ${runs} runs each    ${"page".padStart(9)} ${"static".padStart(9)}      ratio`);
row("ready (Solve it takes a click)", "ready", "ms");
row("first contentful paint", "paint", "ms");
row("transferred", "bytes", "KiB", 1024);
