// The host's configuration for Debian's nginx (docs/nginx-quorvane.conf), on Debian's nginx:
//
//   node nginx-test.mjs NGINX CONFIGURATION BUILD_DIR
//
// Runs NGINX as this user on 127.0.0.1 at a free port, with the configuration included in a
// server as its comment says, serving BUILD_DIR/site in the subfolder /games/quorvane/. Checks
// each answer's headers (type, compression, caching, the page's policy), then that the page
// starts and solves there in Chromium, with nothing blocked.

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { checks, click, launch, pause } from "./browsers.mjs";

const [nginx, configuration, buildDir] = process.argv.slice(2);
const site = path.join(buildDir, "site");
const policy = fs.readFileSync(path.join(buildDir, "content-security-policy"), "utf8").trim();
const folder = "/games/quorvane/";

const probe = net.createServer();
await new Promise(done => probe.listen(0, "127.0.0.1", done));
const { port } = probe.address();
await new Promise(done => probe.close(done));

// The snippet as a host installs it, its folder and alias made this test's.
const work = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-nginx-"));
const snippet = fs.readFileSync(configuration, "utf8");
assert.match(snippet, /location \/quorvane\/ \{\n    alias \/var\/www\/quorvane\/;/);
fs.writeFileSync(path.join(work, "quorvane.conf"), snippet.replace("location /quorvane/ {", `location ${folder} {`)
    .replace("alias /var/www/quorvane/;", `alias ${site}/;`));
fs.mkdirSync(path.join(work, "root"));
// Where the snippet's relative names lead, as from Debian's /etc/nginx.
fs.symlinkSync("/etc/nginx/mime.types", path.join(work, "mime.types"));
const temporary = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"]
    .map(kind => `${kind}_temp_path ${path.join(work, kind)};`).join("\n    ");
// One process, this test's user's: it reads the site wherever that user can.
fs.writeFileSync(path.join(work, "nginx.conf"), `daemon off;
master_process off;
pid ${path.join(work, "nginx.pid")};
error_log ${path.join(work, "error.log")};
events {}
http {
    include mime.types;
    default_type application/octet-stream;
    access_log off;
    ${temporary}
    server {
        listen 127.0.0.1:${port};
        root ${path.join(work, "root")};
        include ${path.join(work, "quorvane.conf")};
    }
}
`);
const server = spawn(nginx, ["-p", work, "-c", path.join(work, "nginx.conf"), "-e", path.join(work, "error.log")],
                     { stdio: "inherit" });
const exited = new Promise(done => server.once("exit", done));

// An answer's status and headers, asking for compression as a browser does.
const get = address => new Promise((resolve, reject) => {
    http.get(address, { headers: { "Accept-Encoding": "gzip" } }, response => {
        response.resume();
        response.on("end", () => resolve({ status: response.statusCode, headers: response.headers }));
    }).on("error", reject);
});

const { check, failed } = checks();

try {
    const origin = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
        try {
            await get(origin);
            break;
        } catch (error) {
            if (tries > 100)
                throw new Error(`nginx did not answer: ${error.message}\n${fs.readFileSync(path.join(work, "error.log"), "utf8")}`);
            await pause(100);
        }
    }

    const types = { ".html": "text/html", ".js": "application/javascript", ".css": "text/css", ".wasm": "application/wasm",
                    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };
    const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;
    const answers = [["", "index.html"], ...fs.readdirSync(site).map(name => [name, name])];
    for (const [asked, file] of answers) {
        await check(`${folder}${asked}: its type, compression, caching and policy`, async () => {
            const { status, headers } = await get(`${origin}${folder}${asked}`);
            const type = types[path.extname(file)];
            assert.deepEqual({ status, type: headers["content-type"]?.split(";")[0], policy: headers["content-security-policy"],
                               cache: headers["cache-control"], encoding: headers["content-encoding"] },
                             { status: 200, type, policy,
                               cache: hashed.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
                               encoding: type === "image/png" ? undefined : "gzip" });
        });
    }
    await check("a missing file's answer carries the policy too", async () => {
        const { status, headers } = await get(`${origin}${folder}Quorvane.0000000000.wasm`);
        assert.deepEqual([status, headers["content-security-policy"]], [404, policy]);
    });

    await check(`in ${folder} on nginx the page starts and solves, nothing blocked, and its service worker registers`, async () => {
        const browser = await launch("chromium");
        try {
            const tab = await browser.newTab({ width: 1500, height: 1100 });
            await tab.page.evaluateOnNewDocument(() => {
                window.blocked = [];
                addEventListener("securitypolicyviolation", e => window.blocked.push(`${e.violatedDirective} ${e.blockedURI}`));
            });
            await tab.goto(`${origin}${folder}`);
            await tab.waitFor(() => !!document.querySelector(".vcl-window:not(.vcl-first-frame) textarea"));
            await click(tab, "main button");
            const answer = await tab.waitFor(() => document.querySelector("dialog[open] p")?.textContent);
            assert.match(answer, /I counted 320 odd numbers/);
            await tab.waitFor(() => navigator.serviceWorker.controller !== null);
            assert.deepEqual(await tab.evaluate(() => window.blocked), []);
        } finally {
            await browser.close();
        }
    });
} finally {
    server.kill("SIGTERM");
    await exited;
    fs.rmSync(work, { recursive: true, force: true });
}
console.log(failed() ? `${failed()} failed` : "all passed");
process.exit(failed() ? 1 : 0);
