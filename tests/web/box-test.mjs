// The page's message box in one browser engine, through tests/web/browsers.mjs:
//
//   node box-test.mjs ENGINE BUILD_DIR SCREENSHOTS
//
// BUILD_DIR/site holds the page's files as installed for a host. Checks that the box opens
// whole in the part of the page that is in view, on a phone's screen panned and pinch-zoomed
// (Chromium) and in a window smaller than the page, scrolled; and that the keyboard stays in
// the box while it is up and Enter, Space and Escape close it. Screenshots go to
// SCREENSHOTS/ENGINE.

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { checks, click, launch, serve } from "./browsers.mjs";

const [engine, buildDir, shotsRoot] = process.argv.slice(2);
const shotsDir = path.join(shotsRoot, engine);
fs.mkdirSync(shotsDir, { recursive: true });
const shot = (tab, name) => tab.screenshot(path.join(shotsDir, `${name.replaceAll(" ", "-")}.png`));

const siteDir = path.join(buildDir, "site");
const server = await serve(address => path.join(siteDir, address.endsWith("/") ? "index.html" : path.basename(address)));
const browser = await launch(engine);
const { check, failed } = checks();

async function openPage(viewport) {
    const tab = await browser.newTab(viewport);
    await tab.goto(`${server.origin}/index.html`);
    await tab.waitFor(() => !!document.querySelector(".vcl-window:not(.vcl-first-frame) textarea"));
    return tab;
}
const boxUp = tab => tab.waitFor(() => !!document.querySelector("dialog[open]"));
const boxGone = tab => tab.waitFor(() => !document.querySelector("dialog"));
// The open box and the part of the page in view, in the same coordinates.
const boxAndView = tab => tab.evaluate(() => {
    const r = document.querySelector("dialog[open]").getBoundingClientRect();
    const v = visualViewport;
    return { box: [r.left, r.top, r.right, r.bottom],
             view: [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height],
             scrolled: [v.pageLeft, v.pageTop] };
});
// Whole in view, as far from either side of the view as from the other (within a pixel).
function assertCentredInView({ box, view }) {
    const text = `the box spans ${box.map(Math.round)}, the view ${view.map(Math.round)}`;
    assert.ok(box[0] >= view[0] - 0.5 && box[1] >= view[1] - 0.5 && box[2] <= view[2] + 0.5 && box[3] <= view[3] + 0.5,
              `whole in view: ${text}`);
    assert.ok(Math.abs((box[0] - view[0]) - (view[2] - box[2])) <= 1, `centred across: ${text}`);
    assert.ok(Math.abs((box[1] - view[1]) - (view[3] - box[3])) <= 1, `centred down: ${text}`);
}

// A phone's screen and a window smaller than the page: "Solve it" is out of view at first,
// the reader scrolls (pans) to it and taps or clicks it.
const smallViews = engine === "chromium"
    ? [["a phone 412 px wide at 2.625", { width: 412, height: 915, scale: 2.625, mobile: true }],
       ["a phone 360 px wide at 3, sideways", { width: 740, height: 360, scale: 3, mobile: true }]]
    : [["a window smaller than the page", { width: 480, height: 400 }]];
for (const [label, viewport] of smallViews) {
    await check(`on ${label}, scrolled to the button, the box opens whole in view and centred`, async () => {
        const tab = await openPage(viewport);
        const page = await tab.evaluate(() => [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight]);
        assert.ok(page[0] > viewport.width || page[1] > viewport.height, `the page is ${page}, larger than the view`);
        // The reader has been to the page's far corner, and comes back as far as the button.
        await tab.evaluate(() => scrollTo(document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight));
        await click(tab, "main button");
        await boxUp(tab);
        const placed = await boxAndView(tab);
        assert.ok(placed.scrolled[0] > 0 || placed.scrolled[1] > 0, `scrolled to the button: the view is at ${placed.scrolled}`);
        await shot(tab, `box on ${label}`);
        assertCentredInView(placed);
        if (viewport.mobile) {
            // Turned while the box is up.
            await tab.page.setViewport({ ...await tab.page.viewport(), width: viewport.height, height: viewport.width });
            await tab.evaluate(() => new Promise(done => requestAnimationFrame(() => setTimeout(done))));
            assertCentredInView(await boxAndView(tab));
        }
        await tab.press("Enter");
        await boxGone(tab);
        await tab.close();
    });
}

if (engine === "chromium") {
    // Pinch-zoomed in until the view is as narrow as the box can be, and narrower: the box
    // fits the view where it can, else starts at the view's left and top edges, its text's
    // start in view.
    for (const zoom of [4, 8]) {
        await check(`pinch-zoomed in ${zoom} times, the box opens as whole as the view allows, its start in view`, async () => {
            const tab = await openPage({ width: 412, height: 915, scale: 2.625, mobile: true });
            const devtools = await tab.page.createCDPSession();
            await devtools.send("Emulation.setPageScaleFactor", { pageScaleFactor: zoom });
            // Focusing the button pans the zoomed view to it; Space presses it.
            await tab.evaluate(() => document.querySelector("main button").focus());
            await tab.press(" ");
            await boxUp(tab);
            const { box, view } = await boxAndView(tab);
            const text = `the box spans ${box.map(Math.round)}, the view ${view.map(Math.round)}`;
            for (const [start, end, across] of [[0, 2, "across"], [1, 3, "down"]]) {
                if (box[end] - box[start] <= view[end] - view[start] + 0.5)
                    assert.ok(box[start] >= view[start] - 0.5 && Math.abs((box[start] - view[start]) - (view[end] - box[end])) <= 1,
                              `fits ${across}, centred: ${text}`);
                else
                    assert.ok(Math.abs(box[start] - view[start]) <= 0.5, `larger ${across}, from the view's edge: ${text}`);
            }
            const first = await tab.evaluate(() => {
                const p = document.querySelector("dialog[open] p"), range = document.createRange();
                range.setStart(p.lastChild, 0);
                range.setEnd(p.lastChild, 1);
                const r = range.getBoundingClientRect();
                return [r.left, r.top];
            });
            assert.ok(first[0] >= view[0] && first[0] < view[2] && first[1] >= view[1] && first[1] < view[3],
                      `the answer's first letter, at ${first}, is in view: ${text}`);
            await shot(tab, `box pinch-zoomed ${zoom} times`);
            await tab.press("Escape");
            await boxGone(tab);
            await tab.close();
        });
    }
}

// With the box up the focus stays on its button, from Tab and Shift+Tab alike; Enter, Space
// and Escape each close it.
const tab = await openPage({ width: 1500, height: 1100 });
for (const closing of ["Enter", " ", "Escape"]) {
    await check(`Tab and Shift+Tab keep the focus in the box, and ${closing === " " ? "Space" : closing} closes it`, async () => {
        await click(tab, "main button");
        await boxUp(tab);
        assertCentredInView(await boxAndView(tab));
        for (const shift of [false, false, false, true, true, true, false, true]) {
            await tab.press("Tab", { shift });
            const focused = await tab.evaluate(() => [document.hasFocus(), document.activeElement.closest("dialog[open]") != null,
                                                      document.activeElement.textContent]);
            assert.deepEqual(focused, [true, true, "OK"], `after ${shift ? "Shift+Tab" : "Tab"}`);
        }
        await tab.press(closing);
        await boxGone(tab);
        assert.equal(await tab.evaluate(() => !document.querySelector("main textarea:nth-of-type(2)").hidden), true,
                     "the explanation, once the box is closed");
    });
}

await browser.close();
server.close();
console.log(failed() ? `${failed()} failed` : "all passed");
process.exit(failed() ? 1 : 0);
