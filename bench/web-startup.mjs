// How soon the web page is ready, next to a static page of the same window, in Debian's
// Chromium and Firefox ESR:
//
//   node bench/web-startup.mjs [--runs N] [SITE]
//
// SITE (default build/web/site, as `cmake --install build/web --prefix build/web/site` lays it)
// is served on 127.0.0.1 beside a static yardstick page: the page's own first frame of the
// window, and no program. Each browser opens the two alternately, N times each (11 unless
// told), each time in a fresh context with the cache off. The page's own clock tells, by a
// script that runs before any of the page's: "ready" is the first moment that the window's
// button is what a click at its middle reaches and the program's own window answers that
// click, main having run; the first frame's paint is the first contentful paint; the later of
// the two is when a person can click what answers, since the static page's "ready" comes
// while it is still unpainted. The clock's test of what a click reaches lays the page out,
// which Firefox would not do so soon by itself, so each page is also timed by a still clock
// that lays nothing out (rows "still clock"). A third page has its module loaded but main not
// run, the time that is loading alone. The static page answers at once. Prints the module's
// size as a host may send it, the medians and their ratios, in Chromium also on an emulated
// phone and on a link slowed by Chromium's own network emulation (with the time the page and
// its module take to arrive there), and where the page's time goes; and again in Firefox as a
// person starts it, driven by nothing, where the pages send their clocks' readings back. Needs
// the web tests' packages and scripts (build/web/tests/web, which `ctest --preset web` sets up).

import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import zlib from "node:zlib";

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
const { launch, serve, startFirefox, types } = await import(pathToFileURL(path.join(root, "build/web/tests/web/browsers.mjs")));

// --- the yardstick: the page's own first frame of the window, which the program writes into
// it at build time, without the program: its loader and the program's files that the page asks
// for early go, the frame's style sheets and vcl-page.js stay.
const programPage = fs.readFileSync(path.join(site, "index.html"), "utf8");
const staticPage = programPage.replace(/<script src="loader\.[^"]*"[^>]*><\/script>\n?/, "")
    .replace(/<link rel="preload"[^>]*>\n?/g, "");
if (staticPage === programPage)
    throw new Error(`${site}/index.html holds no loader to leave out of the static page`);
// Copies of the two pages that carry their own clock, for a browser that nothing drives.
const undriven = { "index.html": withClock(programPage, false), "yardstick.html": withClock(staticPage, false),
                   "still.html": withClock(programPage, true), "still-yardstick.html": withClock(staticPage, true) };
let reported = () => "";
const server = await serve(address => {
    if (address.startsWith("/report/"))
        return { type: "text/plain", body: reported(JSON.parse(decodeURIComponent(address.slice(8)))) };
    const name = path.basename(address) || "index.html";
    if (address.startsWith("/undriven/") && undriven[name])
        return { type: "text/html", body: undriven[name] };
    return name === "yardstick.html" ? { type: "text/html", body: staticPage } : path.join(site, name);
});

// Runs before the page's own scripts: the page's clock at each step of its start. A still
// clock never lays the page out: Firefox, made to lay a page out before it would by itself,
// paints it sooner than it does for a person. It tells the page ready by what its scripts and
// style sheets have done alone: the style sheets in, which place the first frame, and the
// program's own window placed by main.
function clock(still) {
    const times = { measuring: 0 };
    window.startTimes = times;
    const mark = name => { times[name] ??= performance.now(); };
    // The module's start: the runtime sets calledRun on its Module just before main runs.
    // Asked for as "?unstarted", the page loads its module but does not run main: the part of
    // its time that is loading alone.
    let module;
    Object.defineProperty(window, "Module", { configurable: true, get: () => module, set(value) {
        module = value;
        if (location.search === "?unstarted")
            value.noInitialRun = true;
        let called = false;
        Object.defineProperty(value, "calledRun", { configurable: true, get: () => called, set(now) {
            called = now;
            mark("main");
            queueMicrotask(check);
        } });
    } });
    // The module's script asks for the module first thing.
    const fetch = window.fetch;
    window.fetch = (...request) => {
        mark("fetching");
        return fetch.apply(window, request);
    };
    for (const name of ["instantiateStreaming", "instantiate"]) {
        const original = WebAssembly[name];
        WebAssembly[name] = async (...request) => {
            mark("instantiating");
            const result = await original.apply(WebAssembly, request);
            mark("instantiated");
            return result;
        };
    }
    const measureText = CanvasRenderingContext2D.prototype.measureText;
    CanvasRenderingContext2D.prototype.measureText = function(text) {
        const start = performance.now();
        const metrics = measureText.call(this, text);
        times.measuring += performance.now() - start;
        return metrics;
    };
    const styled = () => [...document.querySelectorAll('link[rel="stylesheet"]')].every(link => {
        try {
            return link.sheet?.cssRules.length > 0;
        } catch {
            return false; // a sheet still loading has no rules to read
        }
    });
    // Where a click at the button's middle goes, which lays the page out.
    const reached = button => {
        const r = button.getBoundingClientRect();
        return r.width > 0 && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === button;
    };
    function check() {
        if (times.ready)
            return;
        const button = document.querySelector("main .vcl-window button");
        if (!button)
            return;
        // The program's page has its loader, which the head holds before any button, though
        // it may run only once the page is parsed; the static page has none.
        const program = document.querySelector('script[src*="loader."]');
        // A still clock lays nothing out: it waits for the style sheets, which place the first
        // frame; main places the program's window.
        if (still ? !styled() : !reached(button))
            return;
        // Ready when the program's own window answers a click there, main having run; the
        // first frame drawn before only keeps a click for it. The static page answers at once.
        if (!program || (module?.calledRun && !button.closest(".vcl-first-frame"))) {
            mark("ready");
            observer.disconnect();
        }
    }
    try {
        new PerformanceObserver(list => {
            for (const entry of list.getEntries())
                times.largest = entry.startTime;
        }).observe({ type: "largest-contentful-paint", buffered: true });
    } catch {
        // an engine without the entry: the row stays empty
    }
    const observer = new MutationObserver(check);
    observer.observe(document, { childList: true, subtree: true, attributes: true });
    const poll = () => { check(); if (!times.ready) setTimeout(poll, 1); };
    poll();
}

// What the page's clock read and when its files arrived, read in the page once it is ready.
function readings() {
    const [navigation] = performance.getEntriesByType("navigation");
    const resources = performance.getEntriesByType("resource");
    // The program's own files, whatever hash their names carry.
    const file = type => resources.find(r => /\/Quorvane\.[0-9a-f]+\./.test(r.name) && r.name.endsWith(type));
    const fetched = type => file(type)?.responseEnd;
    const paint = performance.getEntriesByName("first-contentful-paint")[0].startTime;
    return { ...window.startTimes, paint,
             // A person clicks what is on the screen: a window that answers before its first
             // paint is used only once painted.
             seen: Math.max(window.startTimes.ready ?? NaN, paint),
             html: navigation.responseEnd, script: fetched(".js"), wasm: fetched(".wasm"),
             requested: file(".wasm")?.startTime,
             // The page and everything it fetched, its module included, arrived.
             arrived: Math.max(navigation.responseEnd, ...resources.map(r => r.responseEnd)),
             bytes: [navigation, ...resources].reduce((sum, r) => sum + r.transferSize, 0) };
}

// A page with its clock running first, which sends what it read to the server once the page
// is ready and painted, and goes on where the server's answer sends it.
function withClock(html, still) {
    function report() {
        const wait = () => {
            if (!window.startTimes.ready || !performance.getEntriesByName("first-contentful-paint").length)
                return setTimeout(wait, 5);
            const times = { ...readings(), page: location.pathname };
            fetch("/report/" + encodeURIComponent(JSON.stringify(times)))
                .then(answer => answer.text()).then(next => next && location.replace(next));
        };
        wait();
    }
    return html.replace("<head>", () => `<head>\n<script>(${clock})(${still}); ${readings}; (${report})();</script>`);
}

// The slow link's pages, every file gzip'd as a host sends them, and a static page of one
// file against them: the yardstick with its style sheet and script in it, the least a page
// of this window can ask for.
const inlined = html => html
    .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, file) => `<style>${fs.readFileSync(path.join(site, file), "utf8")}</style>`)
    .replace(/<script src="([^"]+)"><\/script>/g, (_, file) => `<script>${fs.readFileSync(path.join(site, file), "utf8")}</script>`);
const oneFilePage = inlined(staticPage);
const gzipServer = await serve(address => {
    const name = path.basename(address) || "index.html";
    if (name === "one-file.html")
        return { type: "text/html", body: zlib.gzipSync(oneFilePage) };
    const file = path.join(site, name);
    if (!fs.existsSync(file))
        return null;
    return { type: types[path.extname(name)], body: zlib.gzipSync(fs.readFileSync(file)) };
}, () => ({ "Content-Encoding": "gzip" }));

const desktop = { width: 1500, height: 1100 };
// As Lighthouse's mobile preset emulates a phone, without its slowed network and processor.
const phone = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };

// As Chromium's own network emulation slows a link: 1.6 Mbit/s down, 750 kbit/s up, and a
// round trip of 150 ms, measured and not simulated.
const slowLink = { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 };

async function measure(browser, file, viewport, link, still = false, origin = server.origin) {
    const context = await browser.puppeteer.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.setCacheEnabled(false);
    if (link)
        await page.emulateNetworkConditions(link);
    await page.evaluateOnNewDocument(clock, still);
    await page.goto(`${origin}/${file}`, { waitUntil: "load", timeout: 60000 });
    await page.waitForFunction(() => (location.search === "?unstarted" ? window.startTimes.main : window.startTimes.ready) &&
                               performance.getEntriesByName("first-contentful-paint").length, { polling: 50, timeout: 60000 });
    // The largest paint may come a frame or two later.
    await page.evaluate(() => new Promise(done => setTimeout(done, 100)));
    const result = await page.evaluate(readings);
    await context.close();
    return result;
}

// Firefox as a person runs it, with nothing attached: driven over WebDriver BiDi, it paints the
// page later after the static page than it does here. Each page in turn, a first pair to warm
// up, the cache off.
async function measureUndriven(runs, [program, yardstick]) {
    const order = Array.from({ length: 2 * (runs + 1) }, (_, i) => (i % 2 ? yardstick : program));
    const results = { page: [], yardstick: [] };
    let done;
    const finished = new Promise(resolve => { done = resolve; });
    let at = 0;
    reported = times => {
        if (at >= 2)
            results[times.page.endsWith(`/${program}`) ? "page" : "yardstick"].push(times);
        if (++at === order.length)
            return done(), "";
        return `/undriven/${order[at]}?${at}`;
    };
    const firefox = await startFirefox(`${server.origin}/undriven/${order[0]}`, {
        // Each load a first visit: no cache, nor the page's service worker from the load before.
        viewport: desktop, preferences: { "browser.cache.disk.enable": false, "browser.cache.memory.enable": false,
                                          "dom.serviceWorkers.enabled": false },
    });
    const late = setTimeout(() => done(new Error(`Firefox, not driven, did not load the pages ${order.length} times in 60 s`)), 60000);
    const failure = await finished;
    clearTimeout(late);
    await firefox.close();
    if (failure)
        throw failure;
    return results;
}

const median = values => {
    const sorted = values.filter(v => v !== undefined).sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const number = value => (Number.isNaN(value) ? "-" : value.toFixed(1)).padStart(9);

// The modules as a host sends them: as they are, and compressed as a host may compress them.
// Chromium and Firefox run the one that waits by their own stack switching, which is measured
// here; WebKit the one that waits by Asyncify.
for (const [build, engines, built] of [["", "Chromium, Firefox", ""], ["asyncify\\.", "WebKit", "asyncify"]]) {
    const moduleFile = fs.readdirSync(site).find(name => new RegExp(`^Quorvane\\.${build}[0-9a-f]+\\.wasm$`).test(name));
    const module = fs.readFileSync(path.join(site, moduleFile));
    console.log(`${moduleFile} (${engines}): ${module.length} bytes, ` +
                `${zlib.gzipSync(module, { level: 9 }).length} gzip'd, ${zlib.brotliCompressSync(module).length} brotli'd`);
    printParts(path.join(site, moduleFile), path.join(path.dirname(site), built, "Quorvane.js.symbols"),
               path.join(path.dirname(site), built, "Quorvane.wasm"));
}

// The map of a module's function names that Emscripten's link writes beside its script
// (--emit-symbol-map): "INDEX:NAME" a line, imports first, a name's bytes that are not allowed
// in it written as \XX.
function readSymbolMap(file) {
    const names = new Map();
    for (const line of fs.readFileSync(file, "utf8").split("\n")) {
        const colon = line.indexOf(":");
        if (colon > 0)
            names.set(Number(line.slice(0, colon)),
                      line.slice(colon + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))));
    }
    return names;
}

// The module's largest parts, as wasm-objdump reads its sections and its functions' bodies,
// named by the map of names that the link wrote beside the build's module, where that module
// is the one in the site.
function printParts(moduleFile, symbolsFile, builtFile) {
    const objdump = (...words) => {
        const result = spawnSync("wasm-objdump", [...words, moduleFile], { encoding: "utf8" });
        if (result.error || result.status !== 0)
            throw new Error(`wasm-objdump ${words.join(" ")} ${moduleFile} failed: ${result.error ?? result.stderr}`);
        return result.stdout;
    };
    const sections = [...objdump("-h").matchAll(/^\s*(\w+) start=\S+ end=\S+ \(size=(0x[0-9a-f]+)\)/gm)]
        .map(([, name, size]) => `${name} ${Number(size)}`);
    console.log(`  sections: ${sections.join(", ")}`);
    const named = fs.existsSync(symbolsFile) && fs.existsSync(builtFile) &&
                  fs.readFileSync(builtFile).equals(fs.readFileSync(moduleFile));
    const names = named ? readSymbolMap(symbolsFile) : new Map();
    const bodies = [...objdump("-x", "-j", "Code").matchAll(/func\[(\d+)\] size=(\d+)/g)]
        .map(([, index, size]) => ({ name: names.get(Number(index)) ?? `function ${index}`, size: Number(size) }))
        .sort((a, b) => b.size - a.size);
    console.log(`  largest functions of ${bodies.length}${named ? "" : " (no map of names for this module)"}:`);
    for (const { name, size } of bodies.slice(0, 10))
        console.log(`    ${String(size).padStart(6)}  ${name.length > 100 ? name.slice(0, 99) + "…" : name}`);
}

const printHeading = engine =>
    console.log(`${engine}: medians of ${runs} runs each `.padEnd(43) + `page${"static".padStart(9)}      ratio`);
const printRow = (label, page, yard, unit) =>
    console.log(`${label.padEnd(38)}${number(page)}${number(yard)} ${unit.padEnd(4)} ${(page / yard).toFixed(2)}x`);

// The same pages again, each timed by a still clock.
const stillRows = [["still clock: ready and painted", "seen"], ["still clock: the first frame painted", "paint"],
                   ["still clock: ready, placed and styled", "ready"]];

function printTimeline(runs) {
    console.log("  where the page's time goes, from navigation (ms):");
    for (const [label, key] of [["HTML received", "html"], ["script received", "script"],
                                ["module requested", "requested"], ["module received", "wasm"],
                                ["module asked for by the loader", "fetching"],
                                ["module instantiating from", "instantiating"],
                                ["module instantiated", "instantiated"], ["main started", "main"],
                                ["ready", "ready"], ["of which measuring text", "measuring"],
                                ["main to the window answering", r => r.ready - r.main]])
        console.log(`    ${label.padEnd(30)}${number(median(runs.map(r => (typeof key == "function" ? key(r) : r[key]))))}`);
}

for (const engine of ["chromium", "firefox"]) {
    const browser = await launch(engine);
    const results = { page: [], yardstick: [], unstarted: [] };
    const mobile = { page: [], yardstick: [] };
    const slow = { page: [], yardstick: [] };
    const still = { page: [], yardstick: [] };
    for (let run = 0; run < runs; run++) {
        results.page.push(await measure(browser, "index.html", desktop));
        results.yardstick.push(await measure(browser, "yardstick.html", desktop));
        results.unstarted.push(await measure(browser, "index.html?unstarted", desktop));
        still.page.push(await measure(browser, "index.html", desktop, null, true));
        still.yardstick.push(await measure(browser, "yardstick.html", desktop, null, true));
        if (engine !== "chromium")
            continue;
        mobile.page.push(await measure(browser, "index.html", phone));
        mobile.yardstick.push(await measure(browser, "yardstick.html", phone));
        slow.page.push(await measure(browser, "index.html", desktop, slowLink, false, gzipServer.origin));
        slow.yardstick.push(await measure(browser, "one-file.html", desktop, slowLink, false, gzipServer.origin));
    }
    await browser.close();
    const of = (which, key, scale = 1, from = results) => median(from[which].map(r => r[key])) / scale;
    const row = (label, key, unit, scale = 1, from = results, which = "page", yardKey = key) =>
        printRow(label, of(which, key, scale, from), of("yardstick", yardKey, scale, from), unit);
    printHeading(engine);
    row("READY AND PAINTED, the later of them", "seen", "ms");
    row("the first frame painted", "paint", "ms");
    row("ready (the program's window answers)", "ready", "ms");
    row("  its module loaded, main not run", "main", "ms", 1, results, "unstarted", "ready");
    row("largest contentful paint", "largest", "ms");
    row("transferred", "bytes", "KiB", 1024);
    for (const [label, key] of stillRows)
        row(label, key, "ms", 1, still);
    if (mobile.page.length) {
        row("on a phone: ready and painted", "seen", "ms", 1, mobile);
        row("on a phone: the first frame painted", "paint", "ms", 1, mobile);
    }
    if (slow.page.length) {
        console.log("on a slow link, every file gzip'd, against a static page of one file:");
        row("on a slow link: ready and painted", "seen", "ms", 1, slow);
        row("on a slow link: the first frame painted", "paint", "ms", 1, slow);
        row("on a slow link: transferred", "bytes", "KiB", 1024, slow);
        const [ready, arrived] = [of("page", "seen", 1, slow), of("page", "arrived", 1, slow)];
        console.log(`${"on a slow link: all arrived".padEnd(38)}${number(arrived)}          ms   ready at ${(ready / arrived).toFixed(2)}x`);
    }
    printTimeline(results.page);
}

const notDriven = await measureUndriven(runs, ["index.html", "yardstick.html"]);
const stillNotDriven = await measureUndriven(runs, ["still.html", "still-yardstick.html"]);
printHeading("firefox, not driven");
for (const [label, key, from] of [["READY AND PAINTED, the later of them", "seen", notDriven],
                                  ["the first frame painted", "paint", notDriven],
                                  ["ready (the program's window answers)", "ready", notDriven],
                                  ...stillRows.map(([label, key]) => [label, key, stillNotDriven])])
    printRow(label, median(from.page.map(r => r[key])), median(from.yardstick.map(r => r[key])), "ms");
printTimeline(notDriven.page);
server.close();
gzipServer.close();
