// What the page's tests and its start-up bench share: a plain local server, the three browser
// engines behind one small interface of tabs, and the tests' named checks.
//
//   const server = await serve(resolve);     // resolve(pathname) -> file, { body, type } or null,
//                                            // or a promise of one (an answer that takes time)
//   const browser = await launch("firefox"); // "chromium", "firefox" or "webkit"
//   const tab = await browser.newTab({ width: 1500, height: 1100, scale: 1 });
//
// Chromium and Firefox ESR are driven by puppeteer-core (Firefox over WebDriver BiDi), WebKitGTK's
// MiniBrowser by WebKitWebDriver over WebDriver, on a virtual display of its own. None of them
// may reach past this machine: each is pointed at a proxy that nothing listens on, which the
// local server is exempt from. Every wait has a bound, and each step of a start says so as it
// begins.

import { execFileSync, spawn } from "node:child_process";
import dns from "node:dns";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

// Firefox gives its WebDriver BiDi address as localhost, and listens on 127.0.0.1 alone (its
// profile turns IPv6 off); where /etc/hosts names ::1 localhost too, as Debian's does, Node 18
// would try only that.
dns.setDefaultResultOrder("ipv4first");

// Where the tests run many times slower than usual (QUORVANE_SLOWNESS, as under a processor's
// emulation), every fixed wait is that many times as long.
const slowness = Number(process.env.QUORVANE_SLOWNESS ?? 1);
export const pause = milliseconds => new Promise(done => setTimeout(done, milliseconds * slowness));

// A promise given up after seconds (times the slowness); its failures say what it was. The timer is held
// here: Node's own AbortSignal.timeout() holds its signal weakly, and a fetch that follows it
// may never be aborted once the garbage collector has run.
async function within(seconds, what, start) {
    const controller = new AbortController();
    let timer;
    const late = new Promise((_, reject) => {
        timer = setTimeout(() => {
            controller.abort();
            reject(new Error(`${what}: no answer in ${seconds * slowness} s`));
        }, seconds * slowness * 1000);
    });
    try {
        const started = start(controller.signal).catch(error => {
            throw new Error(`${what}: ${error.message}`);
        });
        return await Promise.race([started, late]);
    } finally {
        clearTimeout(timer);
    }
}

export const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
                       ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Serves on 127.0.0.1 at a free port (or at port, where one served before), uncompressed,
// with no caching headers. headers(pathname) gives the headers of an answer beyond its type:
// a policy, say.
export async function serve(resolve, headers = () => ({}), port = 0) {
    const server = http.createServer(async (request, response) => {
        const pathname = new URL(request.url, "http://x").pathname;
        const found = await resolve(pathname);
        if (found && typeof found === "object")
            return response.writeHead(200, { "Content-Type": found.type, ...headers(pathname) }).end(found.body);
        if (!found || !fs.existsSync(found))
            return response.writeHead(404).end();
        response.writeHead(200, { "Content-Type": types[path.extname(found)] ?? "application/octet-stream",
                                  ...headers(pathname) });
        response.end(fs.readFileSync(found));
    });
    await new Promise(done => server.listen(port, "127.0.0.1", done));
    // Closed, it answers nothing more, on the connections kept open too, as a stopped server.
    return { origin: `http://127.0.0.1:${server.address().port}`,
             close: () => { server.close(); server.closeAllConnections(); } };
}

// A port on which nothing listens: the proxy that keeps the browsers on this machine.
async function deadPort() {
    const probe = net.createServer();
    await new Promise(done => probe.listen(0, "127.0.0.1", done));
    const { port } = probe.address();
    await new Promise(done => probe.close(done));
    return port;
}

const which = command => execFileSync("sh", ["-c", `command -v ${command}`]).toString().trim();

// Firefox's settings for a profile of these tests: on this machine only.
function firefoxPreferences(proxy) {
    const [host, port] = proxy.split(":");
    return {
        "network.proxy.type": 1, "network.proxy.http": host, "network.proxy.http_port": Number(port),
        "network.proxy.ssl": host, "network.proxy.ssl_port": Number(port),
        "network.proxy.socks": host, "network.proxy.socks_port": Number(port),
        "network.proxy.no_proxies_on": "127.0.0.1", "network.proxy.allow_hijacking_localhost": false,
        "network.dns.disableIPv6": true, "dom.disable_open_during_load": false,
    };
}

// Firefox ESR headless at an address as a person starts it, with nothing driving it: what it
// does there is the page's own business. More settings may be given, such as the cache's.
export async function startFirefox(address, { viewport, preferences = {} }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-firefox-"));
    const settings = { ...firefoxPreferences(`127.0.0.1:${await deadPort()}`),
                       "browser.shell.checkDefaultBrowser": false, "browser.aboutwelcome.enabled": false,
                       "browser.startup.homepage_override.mstone": "ignore",
                       "datareporting.policy.dataSubmissionEnabled": false, ...preferences };
    fs.writeFileSync(path.join(profile, "user.js"), Object.entries(settings)
        .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(""));
    console.log("  starting firefox, not driven");
    const firefox = spawn(which("firefox-esr"), ["--headless", "--no-remote", "--profile", profile,
                                                 "--width", String(viewport.width), "--height", String(viewport.height),
                                                 address], { stdio: "ignore" });
    const exited = new Promise(done => firefox.once("exit", done));
    return {
        async close() {
            firefox.kill("SIGKILL");
            await exited;
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// env: variables the browser runs with, beside the test's own; preferences: Firefox's
// settings beside the tests' own (javascript.enabled, say).
export async function launch(engine, { env = {}, preferences = {} } = {}) {
    env = { ...process.env, ...env };
    const proxy = `127.0.0.1:${await deadPort()}`;
    if (engine === "webkit")
        return launchWebKit(proxy, env);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `quorvane-${engine}-`));
    console.log(`  starting ${engine}`);
    // puppeteer's own bounds: on the start, and on each call of its protocol.
    const bounds = { timeout: 30000 * slowness, protocolTimeout: 180000 * slowness };
    let browser;
    if (engine === "chromium") {
        const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                      "--disable-component-update", "--disable-sync", "--disable-popup-blocking",
                      `--proxy-server=${proxy}`];
        // Chromium will not start as root with its sandbox; people run it as themselves.
        if (process.getuid?.() === 0)
            args.push("--no-sandbox");
        browser = await puppeteer.launch({ executablePath: which("chromium"), headless: true, args,
                                           userDataDir: profile, env, ...bounds });
    } else {
        browser = await puppeteer.launch({
            browser: "firefox", executablePath: which("firefox-esr"), headless: true, userDataDir: profile, env,
            ...bounds, extraPrefsFirefox: { ...firefoxPreferences(proxy), ...preferences },
        });
    }
    return {
        engine, puppeteer: browser,
        async newTab(viewport) {
            const page = await browser.newPage();
            page.setDefaultTimeout(30000 * slowness);
            await page.setViewport({ width: viewport.width, height: viewport.height,
                                     deviceScaleFactor: viewport.scale ?? 1,
                                     isMobile: !!viewport.mobile, hasTouch: !!viewport.mobile });
            return puppeteerTab(browser, page);
        },
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A function and its arguments as the source of a call, for a page to run.
const call = (fn, args) => `(${fn}).apply(null, ${JSON.stringify(args)})`;

function puppeteerTab(browser, page) {
    // A page whose renderer crashed answers nothing, and puppeteer would wait out its protocol's
    // bound: each step on the tab fails at once instead, saying so.
    const crashed = new Promise((_, reject) => page.once("error", error => reject(new Error(`the tab's ${error.message}`))));
    crashed.catch(() => {});
    const step = (action, ...args) => Promise.race([action(...args), crashed]);
    return {
        page,
        goto: address => step(() => page.goto(address)),
        evaluate: (fn, ...args) => step(() => page.evaluate(fn, ...args)),
        async waitFor(fn, ...args) {
            return step(async () => (await page.waitForFunction(fn, { polling: "raf", timeout: 10000 * slowness }, ...args)).jsonValue());
        },
        clickAt: (x, y) => step(() => page.mouse.click(x, y)),
        press: (key, { shift = false } = {}) => step(async () => {
            if (shift)
                await page.keyboard.down("Shift");
            await page.keyboard.press(key);
            if (shift)
                await page.keyboard.up("Shift");
        }),
        screenshot: file => step(() => page.screenshot({ path: file })),
        addScript: file => step(() => page.addScriptTag({ path: file })),
        url: () => page.url(),
        async windows() {
            return (await browser.pages()).length;
        },
        close: () => page.close(),
    };
}

// --- WebKitGTK: MiniBrowser on a virtual display, driven by WebKitWebDriver over WebDriver

async function startXvfb() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-xvfb-"));
    const displayFile = path.join(folder, "display");
    const out = fs.openSync(displayFile, "w");
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                       { stdio: ["ignore", "ignore", "ignore", out] });
    for (let i = 0; i < 100 && !fs.readFileSync(displayFile, "utf8").includes("\n"); i++)
        await pause(50);
    fs.closeSync(out);
    const display = fs.readFileSync(displayFile, "utf8").trim();
    fs.rmSync(folder, { recursive: true, force: true });
    if (!display)
        throw new Error("Xvfb did not start");
    return { display: `:${display}`, stop: () => xvfb.kill() };
}

async function launchWebKit(proxy, env) {
    // A MiniBrowser that ends as it starts leaves its driver waiting, with no answer: such a
    // start is given up after a while and made once more, from a display and a driver of its own.
    for (let attempt = 1; ; attempt++) {
        try {
            return await startWebKit(proxy, env);
        } catch (error) {
            if (attempt === 2)
                throw error;
            console.log(`  MiniBrowser did not start (${error.message}); starting it again`);
        }
    }
}

async function startWebKit(proxy, env) {
    console.log("  starting a virtual display for MiniBrowser");
    const xvfb = await startXvfb();
    const port = await deadPort();
    console.log(`  starting WebKitWebDriver on port ${port}`);
    const driver = spawn(which("WebKitWebDriver"), [`--port=${port}`],
                         { stdio: "ignore", env: { ...env, DISPLAY: xvfb.display } });
    // Whatever ends the test, the display and the driver (with its browser) go with it.
    const stop = () => {
        driver.kill();
        xvfb.stop();
    };
    process.once("exit", stop);
    const base = `http://127.0.0.1:${port}`;
    // No step of a test waits for the browser anywhere near this long: past it, the browser
    // is taken to hang, and the step fails saying where instead of the whole test timing out.
    const send = async (method, where, body) => {
        const { value } = await within(60, `WebDriver ${method} ${where}`, async signal => {
            const answer = await fetch(base + where, { method, headers: { "Content-Type": "application/json" },
                                                       body: body === undefined ? undefined : JSON.stringify(body),
                                                       signal });
            return answer.json();
        });
        if (value && value.error)
            throw new Error(`WebDriver ${where}: ${value.error}: ${value.message}`);
        return value;
    };
    let sessionId;
    try {
        // Until the driver listens, each call is refused at once.
        for (let i = 0; ; i++) {
            try {
                await within(5, "WebKitWebDriver's status", signal => fetch(`${base}/status`, { signal }));
                break;
            } catch (error) {
                if (i > 100)
                    throw error;
                await pause(50);
            }
        }
        console.log("  asking WebKitWebDriver for a MiniBrowser session");
        const binary = path.join(execFileSync("sh", ["-c", "ls -d /usr/lib/*/webkit2gtk-4.*/ | head -n 1"])
                                     .toString().trim(), "MiniBrowser");
        // The proxy goes on MiniBrowser's command line: given as the session's proxy capability,
        // WebKitGTK 2.52's MiniBrowser ends as the session starts, as often as not, and its
        // driver then never answers.
        // A navigation is not waited through to the load event, which waits for every preload:
        // a page that preloads a slow module would be up and running before it was seen.
        ({ sessionId } = await send("POST", "/session", { capabilities: { alwaysMatch: {
            pageLoadStrategy: "none",
            "webkitgtk:browserOptions": { binary, args: ["--automation", `--proxy=http://${proxy}`,
                                                         "--ignore-host=127.0.0.1"] },
        } } }));
    } catch (error) {
        stop();
        process.off("exit", stop);
        throw error;
    }
    const session = (method, where, body) => send(method, `/session/${sessionId}${where}`, body);
    return {
        engine: "webkit",
        async newTab(viewport) {
            // One window serves every tab in turn: WebDriver's windows cannot take a size each.
            await webDriverGo(session, "about:blank");
            await webDriverResize(session, viewport.width, viewport.height);
            return webDriverTab(session);
        },
        async close() {
            await send("DELETE", `/session/${sessionId}`).catch(() => {});
            stop();
            process.off("exit", stop);
        },
    };
}

// Goes to the address, done once its page is parsed, as its first frame is.
async function webDriverGo(session, address) {
    await session("POST", "/url", { url: address });
    const href = new URL(address).href;
    for (const start = Date.now(); ; await pause(10)) {
        const [at, state] = await session("POST", "/execute/sync", {
            script: "return [location.href, document.readyState]", args: [] }).catch(() => []);
        if (at === href && state !== "loading")
            return;
        if (Date.now() - start > 30000 * slowness)
            throw new Error(`${address}: not parsed in ${30 * slowness} s`);
    }
}

// Sizes the window so that its page is width × height CSS pixels.
async function webDriverResize(session, width, height) {
    const inner = () => session("POST", "/execute/sync", { script: "return [innerWidth, innerHeight]", args: [] });
    let [w, h] = [width, height];
    for (let i = 0; i < 3; i++) {
        await session("POST", "/window/rect", { width: w, height: h });
        const [iw, ih] = await inner();
        if (iw === width && ih === height)
            return;
        [w, h] = [w + width - iw, h + height - ih];
    }
}

const Keys = { Tab: "\uE004", Enter: "\uE007", Shift: "\uE008", " ": " ", Space: " ", Escape: "\uE00C" };

function webDriverTab(session) {
    const evaluate = (fn, ...args) => session("POST", "/execute/async", {
        script: `const done = arguments[0];
                 Promise.resolve().then(() => ${call(fn, args)})
                     .then(value => done({ value: value === undefined ? null : value }),
                           error => done({ thrown: String(error) + (error && error.stack ? "\\n" + error.stack : "") }));`,
        args: [],
    }).then(answer => {
        // Not as "error", which would read as WebDriver's own error and lose the message to
        // WebKit's stack, which names no function.
        if (answer.thrown)
            throw new Error(answer.thrown);
        return answer.value;
    });
    const keys = (...actions) => session("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    return {
        goto: address => webDriverGo(session, address),
        evaluate,
        async waitFor(fn, ...args) {
            for (const start = Date.now(); ; ) {
                const value = await evaluate(fn, ...args);
                if (value)
                    return value;
                if (Date.now() - start > 10000 * slowness)
                    throw new Error(`waited ${10 * slowness} s for ${fn}`);
                await pause(20);
            }
        },
        async clickAt(x, y) {
            await session("POST", "/actions", { actions: [{ type: "pointer", id: "mouse",
                parameters: { pointerType: "mouse" }, actions: [
                    { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                    { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
            await session("DELETE", "/actions");
        },
        async press(key, { shift = false } = {}) {
            const value = Keys[key];
            if (!value)
                throw new Error(`no WebDriver key for ${key}`);
            const down = shift ? [{ type: "keyDown", value: Keys.Shift }] : [];
            const up = shift ? [{ type: "keyUp", value: Keys.Shift }] : [];
            await keys(...down, { type: "keyDown", value }, { type: "keyUp", value }, ...up);
            await session("DELETE", "/actions");
        },
        async screenshot(file) {
            fs.writeFileSync(file, Buffer.from(await session("GET", "/screenshot"), "base64"));
        },
        async addScript(file) {
            await session("POST", "/execute/sync", { script: fs.readFileSync(file, "utf8"), args: [] });
        },
        url: () => session("GET", "/url"),
        async windows() {
            return (await session("GET", "/window/handles")).length;
        },
        async close() {},
    };
}

// Checks that go on past one that fails, each named as it starts and as it ends; failed() tells
// how many have failed.
export function checks() {
    let failures = 0;
    return {
        async check(name, body) {
            console.log(`-- ${name}`);
            try {
                await body();
                console.log(`ok: ${name}`);
            } catch (error) {
                failures++;
                console.log(`FAILED: ${name}\n  ${error.message.replaceAll("\n", "\n  ")}`);
            }
        },
        failed: () => failures,
    };
}

// A click at the middle of the first element that selector finds, scrolled into view first;
// what a person's click there reaches, whatever lies above it.
export async function click(tab, selector) {
    const centre = await tab.evaluate(selector => {
        const element = document.querySelector(selector);
        if (!element)
            throw new Error(`nothing matches ${selector}`);
        element.scrollIntoView({ block: "nearest", inline: "nearest" });
        // A phone's visual viewport may be scrolled within the layout viewport, which the
        // element's place is in.
        const r = element.getBoundingClientRect(), view = window.visualViewport ?? { offsetLeft: 0, offsetTop: 0 };
        return [r.left + r.width / 2 - view.offsetLeft, r.top + r.height / 2 - view.offsetTop];
    }, selector);
    await tab.clickAt(...centre);
}
