// What a newcomer does first: clones the project and runs scripts/serve-web in that fresh
// clone, with nothing built before; the page it serves must start and solve in Chromium, as
// soon as its address is printed. A port it cannot serve on is refused, saying why.
//
//   node serve-web-test.mjs SOURCE_DIR
//
// SOURCE_DIR's last commit is cloned into a folder of its own, removed afterwards.

import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { click, launch } from "./browsers.mjs";

const [source] = process.argv.slice(2);
const slowness = Number(process.env.QUORVANE_SLOWNESS ?? 1);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-fresh-clone-"));
const clone = path.join(folder, "quorvane");
const commit = execFileSync("git", ["-C", source, "rev-parse", "HEAD"], { encoding: "utf8" }).trim();
execFileSync("git", ["clone", "--quiet", "--no-checkout", source, clone]);
execFileSync("git", ["-C", clone, "checkout", "--quiet", "--detach", commit]);

// A port free now; serve-web takes a number, not 0.
const probe = net.createServer();
await new Promise(done => probe.listen(0, "127.0.0.1", done));
const { port } = probe.address();
await new Promise(done => probe.close(done));

// Its build runs at a low priority, as ./test's own builds do: the page tests beside it time
// what the engines do to the millisecond.
const server = spawn("nice", ["-n", "10", path.join(clone, "scripts", "serve-web"), String(port)],
                     { stdio: ["ignore", "pipe", "inherit"], detached: true });
let failed = false;
try {
    const address = await new Promise((resolve, reject) => {
        let said = "";
        const timer = setTimeout(() => reject(new Error("serve-web served nothing in time")), 1400000 * slowness);
        server.stdout.on("data", chunk => {
            process.stdout.write(chunk);
            said += chunk;
            const served = said.match(/Quorvane is at (http:\/\/\S+)/);
            if (served) {
                clearTimeout(timer);
                resolve(served[1]);
            }
        });
        server.once("exit", status => reject(new Error(`serve-web exited with ${status}`)));
    });
    assert.equal(address, `http://127.0.0.1:${port}/`);
    // The address is printed once the server listens: it answers at once.
    assert.equal((await fetch(address)).status, 200);
    const browser = await launch("chromium");
    try {
        const tab = await browser.newTab({ width: 1500, height: 1100 });
        await tab.goto(address);
        await tab.waitFor(() => !!document.querySelector(".vcl-window:not(.vcl-first-frame) textarea"));
        await click(tab, "main button");
        const answer = await tab.waitFor(() => document.querySelector("dialog[open] p")?.textContent);
        assert.match(answer, /I counted 320 odd numbers/);
        console.log("ok: the page that serve-web serves from a fresh clone starts and solves");
    } finally {
        await browser.close();
    }
    // A port it cannot serve on, taken or none, is refused with a line saying why.
    const refusals = [
        { port: "http", says: /'http' is not a port from 1 to 65535/ },
        { port: "65536", says: /'65536' is not a port from 1 to 65535/ },
        { port: String(port), says: new RegExp(`cannot serve on 127\\.0\\.0\\.1:${port}: Address already in use`) },
    ];
    for (const { port: given, says } of refusals) {
        const refused = spawnSync("nice", ["-n", "10", path.join(clone, "scripts", "serve-web"), given],
                                  { encoding: "utf8" });
        assert.equal(refused.status, 1, `serve-web ${given}: ${refused.stderr}`);
        assert.match(refused.stderr, says);
        console.log(`ok: serve-web ${given} refused: ${refused.stderr.trim().split("\n").at(-1)}`);
    }
} catch (error) {
    failed = true;
    console.log(`FAILED: ${error.message}`);
} finally {
    try {
        process.kill(-server.pid, "SIGTERM");
    } catch {
        // It has ended already.
    }
    fs.rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
