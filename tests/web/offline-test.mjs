// The page installable and working offline after one visit, through its manifest and its
// service worker, in Chromium or Firefox:
//
//   node offline-test.mjs ENGINE BUILD_DIR CMAKE HASHED_SITE
//
// BUILD_DIR/site holds the page's files as installed for a host; they are served in a
// subfolder with the caching headers and the policy that a host sends. Two later versions of
// the site, whose style sheets and scripts differ, are laid out from BUILD_DIR's files by
// CMAKE running HASHED_SITE (cmake/HashedSite.cmake), as the install lays them out.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { checks, click, launch, serve } from "./browsers.mjs";

const [engine, buildDir, cmake, hashedSite] = process.argv.slice(2);
const Answer = "Between 100 and 999 I counted 320 odd numbers with no repeated digits.";
const folder = "/games/quorvane/";
const policy = fs.readFileSync(path.join(buildDir, "content-security-policy"), "utf8").trim();

// The versions after this one: their style sheets and both builds' scripts changed, under
// new names.
const work = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-next-version-"));
function layOutVersion(name) {
    const build = path.join(work, name);
    fs.mkdirSync(build);
    for (const file of ["index.html", "Quorvane.webmanifest", "service-worker.js", "Quorvane.wasm", "Quorvane.js",
                        "Quorvane.asyncify.wasm", "Quorvane.asyncify.js", "loader.js", "vcl-page.js", "Quorvane.css",
                        "Quorvane-first-frame.css", "Quorvane.svg", "Quorvane.png"])
        fs.copyFileSync(path.join(buildDir, file), path.join(build, file));
    for (const file of ["Quorvane.css", "Quorvane.js", "Quorvane.asyncify.js"])
        fs.appendFileSync(path.join(build, file), `\n/* the ${name} version */\n`);
    execFileSync(cmake, [`-DBUILD=${build}`, `-DOUTPUT=${build}/site`, "-P", hashedSite]);
    return path.join(build, "site");
}
const sites = { first: path.join(buildDir, "site"), next: layOutVersion("next"), third: layOutVersion("third") };

// Serves one version in the subfolder, as a host does, and keeps the names asked for.
let site = sites.first;
const asked = [];
const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;
const start = port => serve(address => {
    asked.push({ name: address, at: Date.now() });
    if (!address.startsWith(folder))
        return null;
    return path.join(site, address.endsWith("/") ? "index.html" : path.basename(address));
}, address => ({ "Content-Security-Policy": policy,
                 "Cache-Control": hashed.test(address) ? "public, max-age=31536000, immutable" : "no-cache" }), port);
let server = await start();
const address = `${server.origin}${folder}`;
const port = Number(new URL(address).port);

const { check, failed } = checks();

const browser = await launch(engine);
const tab = await browser.newTab({ width: 1500, height: 1100 });
const waitForWindow = () => tab.waitFor(() => {
    const memo = document.querySelector(".vcl-window:not(.vcl-first-frame) textarea");
    return !!memo && memo.offsetParent !== null;
});
// The script and module that the page ran, and the names its HTML gives for this engine.
const ran = () => tab.evaluate(async () => {
    const loader = document.querySelector("script[data-module]").dataset;
    const suspends = typeof WebAssembly.Suspending === "function" && typeof WebAssembly.promising === "function";
    const own = suspends ? [loader.script, loader.module] : [loader.asyncifyScript, loader.asyncifyModule];
    const base = name => name.split("/").pop();
    return { own, script: base([...document.scripts].map(s => s.src).find(src => /\/Quorvane\.[a-z0-9.]+js$/.test(src))),
             module: performance.getEntriesByType("resource").map(r => base(r.name)).filter(n => n.endsWith(".wasm")),
             styles: [...document.querySelectorAll("link[rel=stylesheet]")].map(link => base(link.href)) };
});
const kept = () => tab.evaluate(async () => {
    const names = await caches.keys();
    const files = [];
    for (const name of names)
        for (const request of await (await caches.open(name)).keys())
            files.push(request.url.split("/").pop() || "(the page)");
    return { caches: names.length, files: files.sort() };
});
const solves = async () => {
    await click(tab, "main button");
    assert.equal(await tab.waitFor(() => document.querySelector("dialog[open] p")?.textContent), Answer);
    await tab.press("Enter");
    await tab.waitFor(() => !document.querySelector("dialog") && !document.querySelectorAll("main textarea")[1].hidden);
};

await check("a first visit fetches nothing more before it is ready, then keeps what it fetched", async () => {
    // When the program's window is up, by the clock that the server's log keeps too.
    await tab.page.evaluateOnNewDocument(() => {
        new MutationObserver((changes, observer) => {
            if (document.querySelector(".vcl-window:not(.vcl-first-frame):not([hidden])")) {
                window.shownAt = Date.now();
                observer.disconnect();
            }
        }).observe(document, { subtree: true, childList: true, attributes: true });
    });
    await tab.goto(address);
    await waitForWindow();
    await tab.waitFor(() => navigator.serviceWorker.controller !== null);
    const shownAt = await tab.evaluate(() => window.shownAt);
    const { own, styles } = await ran();
    const page = fs.readFileSync(path.join(sites.first, "index.html"), "utf8");
    const shared = ["loader", "vcl-page"].map(name => page.match(new RegExp(`"(${name}\\.[0-9a-f]+\\.js)"`))[1]);
    // The icons are the browser's to ask for when it will.
    const before = asked.filter(a => a.at < shownAt && !/\.(svg|png)$/.test(a.name)).map(a => path.basename(a.name));
    assert.deepEqual(before.sort(), ["quorvane", ...shared, ...styles, ...own].sort(),
                     `before the window was up, only the start's files: ${before}`);
    const after = asked.filter(a => a.at >= shownAt && !/\.(svg|png)$/.test(a.name)).map(a => a.name);
    assert.deepEqual([...new Set(after)].sort(), [...new Set([folder, `${folder}service-worker.js`, ...after.filter(a => a.endsWith(".webmanifest"))])].sort(),
                     `after it, the page again, its worker and its manifest, and nothing the page had fetched: ${after}`);
    const { caches, files } = await kept();
    assert.equal(caches, 1);
    for (const name of ["(the page)", ...styles, ...own])
        assert.ok(files.includes(name), `${name} is kept: ${files}`);
    assert.equal(files.filter(name => name.endsWith(".wasm")).length, 1, `one build's module kept: ${files}`);
});

if (engine === "chromium") {
    await check("Chromium finds the page installable, its manifest naming it and its icons", async () => {
        const devtools = await tab.page.createCDPSession();
        const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const manifest = await devtools.send("Page.getAppManifest");
        assert.deepEqual(manifest.errors, []);
        const parsed = JSON.parse(manifest.data);
        assert.equal(parsed.name, "Quorvane");
        for (const icon of parsed.icons) {
            const answer = await fetch(new URL(icon.src, manifest.url));
            assert.equal(answer.status, 200, icon.src);
            assert.equal(answer.headers.get("content-type"), icon.type, icon.src);
        }
    });
}

await check("after one visit, with the server stopped, a reload starts the page and it solves", async () => {
    server.close();
    await assert.rejects(fetch(address), "the server is stopped");
    await tab.goto(address);
    await waitForWindow();
    await solves();
});

// The version in NEXT takes over from the one in LAST: its cache holds its own style sheet,
// and none of the last one's own files is kept any more.
async function replaced(last, next) {
    const own = fs.readdirSync(last).filter(name => hashed.test(name) && !fs.existsSync(path.join(next, name)));
    const style = fs.readdirSync(next).find(name => /^Quorvane\.[0-9a-f]+\.css$/.test(name));
    await tab.waitFor(async names => {
        const cached = [];
        for (const name of await caches.keys())
            for (const request of await (await caches.open(name)).keys())
                cached.push(request.url.split("/").pop());
        return cached.includes(names.style) && !cached.some(name => names.own.includes(name));
    }, { style, own });
}

await check("the next version, online, replaces the last one's files, never running one's script with the other's module", async () => {
    site = sites.next;
    server.close();
    server = await start(port);
    const next = fs.readFileSync(path.join(sites.next, "index.html"), "utf8");
    await tab.goto(address);
    await waitForWindow();
    const { own, script, module, styles } = await ran();
    assert.ok(next.includes(`"${own[0]}"`) && next.includes(`"${own[1]}"`) && styles.every(style => next.includes(`"${style}"`)),
              `the page is the next version's: ${own} ${styles}`);
    assert.deepEqual({ script, module }, { script: own[0], module: [own[1]] },
                     "the script and module that ran are the ones the page names");
    await replaced(sites.first, sites.next);
    server.close();
    await tab.goto(address);
    await waitForWindow();
    const offline = await ran();
    assert.deepEqual(offline, { own, script, module, styles }, "offline, the next version");
    // The last version's cache deleted, also should its page have kept a file meanwhile.
    await tab.waitFor(async () => (await caches.keys()).length === 1);
    await solves();
});

// The page loaded offline is up when the server comes back with a version whose files this
// browser has never fetched: the worker finds it (as it does now and then by itself), keeps
// its files, and the page starts offline again, as that version.
await check("a version found while a page loaded offline is up keeps its files, and starts offline", async () => {
    site = sites.third;
    server.close();
    server = await start(port);
    await tab.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await replaced(sites.next, sites.third);
    server.close();
    await tab.goto(address);
    await waitForWindow();
    const { own, styles } = await ran();
    const third = fs.readFileSync(path.join(sites.third, "index.html"), "utf8");
    assert.ok([...own, ...styles].every(name => third.includes(`"${name}"`)), `the third version: ${own} ${styles}`);
    await tab.waitFor(async () => (await caches.keys()).length === 1);
    await solves();
});

await browser.close();
fs.rmSync(work, { recursive: true, force: true });
console.log(failed() ? `${failed()} failed` : "all passed");
process.exit(failed() ? 1 : 0);
